#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Entity;
}

namespace Orvik::Menus {

// The slide of a menu's window between its off-screen offset and its place
// (local position 0, where its layout puts it): 0.1 s with flash easing, on
// game time; with reduced motion it takes no time.
class MenuWindow {
public:
    static constexpr float SLIDE_DURATION = 0.1f;

    // Puts the window at `offset` and slides it to its place.
    static Engine::Tween SlideIn(Engine::Entity& window, Engine::Vec3 offset);
    // Slides the window from where it is to `offset`; `done` runs at the end.
    static Engine::Tween SlideOut(Engine::Entity& window, Engine::Vec3 offset, std::function<void()> done);
};

}  // namespace Orvik::Menus
