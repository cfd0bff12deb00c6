/*
 * Turns the left button's state into one touch, testing press, release and hold in that order and
 * storing the result for the getters.
 */
#include "Inputs/DescktopInput.h"

#include "engine/Ui.h"

namespace Orvik::Inputs {

bool DescktopInput::WasTouch() {
    using Engine::MouseButton;
    const Engine::MouseState& mouse = Engine::Input::Mouse();
    const Engine::Vec3 now{mouse.position.x, mouse.position.y, 0};
    if (mouse.Pressed(MouseButton::Left)) {
        phase = TouchPhase::Began;
        position = now;
        // A press starts with zero delta, so the jump from the last drag's end is not reported as
        // movement.
        delta = {};
        return true;
    }
    if (mouse.Released(MouseButton::Left)) {
        phase = TouchPhase::Ended;
        position = now;
        delta = {};
        return true;
    }
    if (mouse.Held(MouseButton::Left)) {
        // Measured before position is overwritten: going from (100, 200) to (103, 210) gives delta
        // (3, -10, 0) and Moved.
        const Engine::Vec3 d = now - position;
        delta = {d.x, -d.y, d.z};
        position = now;
        phase = delta.Length() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        return true;
    }
    return false;
}

bool DescktopInput::PointerOverUI() const { return Engine::Ui::IsPointerOver(Engine::Ui::MOUSE_POINTER); }

}  // namespace Orvik::Inputs
