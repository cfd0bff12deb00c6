/*
 * Builds the two slide tweens for a window and returns them to the caller, keeping no state.
 */
#include "Menus/MenuWindow.h"

#include <utility>

#include "engine/Entity.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"

namespace Orvik::Menus {

Engine::Tween MenuWindow::SlideIn(Engine::Entity& window, Engine::Vec3 offset) {
    // The move starts from the window's current position, so the offset must be set before the
    // tween is made.
    window.GetTransform().SetLocalPosition(offset);
    return Engine::Tweens::LocalMoveTo(window.GetTransform(), {0, 0, 0}, Engine::Time::Decorative(SLIDE_DURATION)).Easing(Engine::Ease::Flash);
}

Engine::Tween MenuWindow::SlideOut(Engine::Entity& window, Engine::Vec3 offset, std::function<void()> done) {
    return Engine::Tweens::LocalMoveTo(window.GetTransform(), offset, Engine::Time::Decorative(SLIDE_DURATION))
        .Easing(Engine::Ease::Flash)
        .OnDone(std::move(done));
}

}  // namespace Orvik::Menus
