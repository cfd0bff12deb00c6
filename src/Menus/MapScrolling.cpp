#include "Menus/MapScrolling.h"

#include <algorithm>
#include <cmath>

#include "Inputs/CI.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/Entity.h"
#include "engine/UiRect.h"
#include "engine/UiSystem.h"

namespace Orvik::Menus {

void MapScrolling::OnFrame() {
    Input();
    KeyboardInput();
    UpdateInertia();
}

void MapScrolling::KeyboardInput() {
    using Engine::Key;
    using Engine::Input::KeyPresses;
    const Engine::Vec2 wheel = Engine::Input::Wheel();
    const float steps = wheel.y - wheel.x + static_cast<float>(KeyPresses(Key::Left) + KeyPresses(Key::Up) -
                                                              KeyPresses(Key::Right) - KeyPresses(Key::Down));
    if (steps == 0) return;
    inertialForce = 0;
    Scroll(steps * keyScrollStep);
}

void MapScrolling::OnDisable() {
    isScrolling = false;
    pending = false;
    inertialForce = 0;
    lastDelta = 0;
}

void MapScrolling::Input() {
    Inputs::IDeviceInput& input = Inputs::CI::Input(Services());
    if (!input.WasTouch()) return;
    switch (input.Phase()) {
        case Inputs::TouchPhase::Began:
            pending = false;
            if (input.PointerOverUI()) {
                // Only the map's own buttons may turn into a drag.
                const Engine::Vec3 at = input.Position();
                const Engine::Entity* element = Engine::Ui::ElementAt({at.x, at.y});
                bool onContent = false;
                for (const Engine::Entity* e = element; e && !onContent; e = e->Parent())
                    onContent = e == &mapScroll->GetEntity();
                if (!onContent) return;
                pending = true;
                pendingTravel = 0;
                inertialForce = 0;
                lastDelta = 0;
                return;
            }
            inertialForce = 0;
            // A touch that lifts without moving must not glide on with the
            // step of an earlier drag.
            lastDelta = 0;
            isScrolling = true;
            break;
        case Inputs::TouchPhase::Moved:
            if (pending) {
                pendingTravel += input.Delta().x;
                const float width = static_cast<float>(std::max(1, Engine::Screen::Size().x));
                if (std::fabs(pendingTravel) < DRAG_THRESHOLD * width) return;
                // A drag after all: the button under the finger must not
                // take its release as a tap, and the map catches up with
                // the finger's whole move.
                pending = false;
                isScrolling = true;
                Engine::Ui::CancelPresses();
                lastDelta = scrollSpeed * (pendingTravel / width);
                Scroll(lastDelta);
                return;
            }
            if (!isScrolling) return;
            lastDelta = scrollSpeed * (input.Delta().x / static_cast<float>(std::max(1, Engine::Screen::Size().x)));
            Scroll(lastDelta);
            break;
        case Inputs::TouchPhase::Ended:
            pending = false;
            if (!isScrolling) return;
            isScrolling = false;
            inertialForce += lastDelta;
            break;
        case Inputs::TouchPhase::Canceled:
            // The system took the finger away: the drag is over, without a glide.
            isScrolling = false;
            pending = false;
            break;
        case Inputs::TouchPhase::Stationary:
            break;
    }
}

void MapScrolling::UpdateInertia() {
    if (std::fabs(inertialForce) <= MIN_INERTIA) return;
    Scroll(inertialForce);
    inertialForce -= inertialForce * inertialFactor * Engine::Time::Delta();
}

void MapScrolling::Scroll(float delta) {
    mapScroll->anchoredPosition.x = ClampPosition(mapScroll->anchoredPosition.x + delta);
}

float MapScrolling::ClampPosition(float x) const {
    const float low = minPoint->anchoredPosition.x;
    const float high = maxPoint->anchoredPosition.x;
    return std::min(std::max(x, low), high);
}

void MapScrolling::SetFocusOn(const Engine::UiRect& target) {
    // Measured from the rest position, not from where an earlier drag left
    // the map: the level in focus always comes to the same place.
    mapScroll->anchoredPosition.x = ClampPosition(-target.anchoredPosition.x);
}

}  // namespace Orvik::Menus
