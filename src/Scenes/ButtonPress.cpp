#include "Scenes/ButtonPress.h"

#include <utility>

#include "engine/Entity.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "engine/TweenTransform.h"

namespace Orvik::Scenes {

namespace {
// The runtime's click; reset when the runtime ends, so no test hears another's.
std::function<void()> clickSound;
bool resetRegistered = false;
}  // namespace

void ButtonPress::SetClickSound(std::function<void()> play) {
    clickSound = std::move(play);
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::Runtime::Current().OnShutdown([] {
            clickSound = nullptr;
            resetRegistered = false;
        });
    }
}

void ButtonPress::PlayClick() {
    if (clickSound) clickSound();
}

Engine::Tween ButtonPress::Press(Clock clock, std::function<void()> action) {
    PlayClick();
    Engine::Transform& transform = GetTransform();
    // A press over a running one starts from where the first one began, not
    // from the half-shrunk size, so the button comes back to its own size.
    if (!tween_.IsAlive()) restScale_ = transform.LocalScale();
    const Engine::Vec3 from = restScale_;
    tween_ =
        Engine::Tweens::Manager()
            .Animate([from] { return from; }, [&transform](Engine::Vec3 s) { transform.SetLocalScale(s); },
                     Engine::Vec3{PRESSED_SCALE, PRESSED_SCALE, PRESSED_SCALE}, HALF_DURATION, GetEntity().Lifetime())
            .Easing(Engine::Ease::InOutCubic)
            .Loop(LOOPS, Engine::LoopMode::BackAndForth)
            .Unscaled(clock == Clock::Unscaled);
    if (action) tween_.OnDone(std::move(action));
    return tween_;
}

}  // namespace Orvik::Scenes
