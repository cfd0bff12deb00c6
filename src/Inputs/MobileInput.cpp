/*
 * Copies the first listed touch on each successful poll, so phase, position and delta keep
 * describing it until the next one.
 */
#include "Inputs/MobileInput.h"

#include "engine/Ui.h"

namespace Orvik::Inputs {

bool MobileInput::WasTouch() {
    const auto& touches = Engine::Input::Touches();
    if (touches.empty()) return false;
    touch = touches.front();
    return true;
}

bool MobileInput::PointerOverUI() const { return Engine::Ui::IsPointerOver(touch.finger); }

}  // namespace Orvik::Inputs
