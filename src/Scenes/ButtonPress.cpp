#include "Scenes/ButtonPress.h"

#include <utility>

#include "engine/Entity.h"
#include "engine/Services.h"
#include "engine/TweenManager.h"
#include "engine/TweenTransform.h"

namespace Orvik::Scenes {

namespace {
// The runtime's click, among its services: it goes with the runtime, so no
// test hears another's.
struct ClickSound {
    std::function<void()> play;
};
}  // namespace

void ButtonPress::SetClickSound(Engine::ServiceContext& services, std::function<void()> play) {
    if (ClickSound* click = services.Find<ClickSound>())
        click->play = std::move(play);
    else
        services.Emplace<ClickSound>(ClickSound{std::move(play)});
}

void ButtonPress::PlayClick(const Engine::ServiceContext& services) {
    if (const ClickSound* click = services.Find<ClickSound>(); click && click->play) click->play();
}

Engine::Tween ButtonPress::Press(Clock clock, std::function<void()> action) {
    PlayClick(Services());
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
