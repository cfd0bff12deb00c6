/*
 * Starts one endless tween sequence; six back-and-forth legs of 0.2 s make three pulses, and the
 * closing and opening waits add up to 6 s between groups.
 */
#include "Menus/PlayButton.h"

#include "engine/TweenTransform.h"

namespace Orvik::Menus {

void PlayButton::OnBegin() {
    Engine::Tweens::NewSequence()
        .ThenWait(PAUSE)
        .Then(Engine::Tweens::ScaleTo(GetTransform(), PULSE_SCALE, PULSE_HALF)
                  .Easing(Engine::Ease::InSine)
                  .Loop(PULSE_LOOPS, Engine::LoopMode::BackAndForth))
        .ThenWait(PAUSE)
        .Loop(Engine::EndlessLoops, Engine::LoopMode::Restart);
}

}  // namespace Orvik::Menus
