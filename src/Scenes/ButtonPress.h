#pragma once
// The game's one button press: the click sound, then the button shrinks to
// 0.9 and back (0.05 s each way, in-out cubic), then the button's action runs.
// Menus choose whether the press runs on game time (it halts while the game
// is frozen and speeds up with it) or on unscaled time (it plays in a frozen
// pause or level-end window).
//
// The click plays through a function the game's set-up installs among the
// runtime's services (SetClickSound); until then presses are silent. It goes
// with the runtime.
//
// A second press while the first is still animating runs its own animation
// and its own action, like the first; both animate from the size the button
// had before the first press, so a quick double tap never leaves the button
// shrunk.

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class ServiceContext;
}

namespace Orvik::Scenes {

class ButtonPress final : public Engine::Component {
public:
    enum class Clock { Game, Unscaled };

    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float HALF_DURATION = 0.05f;
    static constexpr int LOOPS = 2;

    // Plays the click and the animation; `action` runs when the animation has
    // ended (not at all if the button is destroyed first).
    Engine::Tween Press(Clock clock, std::function<void()> action);
    // Whether a press animation is playing now.
    bool IsPressing() const { return tween_.IsAlive(); }

    // What plays the click sound of the presses of `services`' runtime; an
    // empty function makes them silent.
    static void SetClickSound(Engine::ServiceContext& services, std::function<void()> play);
    static void PlayClick(const Engine::ServiceContext& services);

private:
    Engine::Tween tween_;
    Engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace Orvik::Scenes
