/*
 * Starts a repeating scale tween, or nothing under reduced motion.
 */
#include "Game/ContentPulse.h"

#include "engine/Easing.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"

namespace Orvik::Game {

void ContentPulse::Play(Engine::Transform& transform) {
    if (Engine::Time::ReducedMotion()) return;
    // LOOPS must stay even, or the last leg would end scaled up.
    Engine::Tweens::ScaleTo(transform, TARGET_SCALE, HALF_SECONDS)
        .Easing(Engine::Ease::Flash)
        .Loop(LOOPS, Engine::LoopMode::BackAndForth)
        .Unscaled();
}

}  // namespace Orvik::Game
