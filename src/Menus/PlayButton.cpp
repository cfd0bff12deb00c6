/*
 * Builds one endless pulse sequence and passes it each frame to the display settings with the rest
 * scale.
 */
#include "Menus/PlayButton.h"

#include "Global/DisplaySettings.h"
#include "engine/Entity.h"
#include "engine/TweenTransform.h"

namespace Orvik::Menus {

void PlayButton::OnBegin() {
    // Six loops of 0.2 s make three swells and returns, ending at the starting scale.
    pulse = Engine::Tweens::NewSequence()
        .ThenWait(PAUSE)
        .Then(Engine::Tweens::ScaleTo(GetTransform(), PULSE_SCALE, PULSE_HALF)
                  .Easing(Engine::Ease::InSine)
                  .Loop(PULSE_LOOPS, Engine::LoopMode::BackAndForth))
        .ThenWait(PAUSE)
        .Loop(Engine::EndlessLoops, Engine::LoopMode::Restart);
}

void PlayButton::OnFrame() { Global::DisplaySettings::HoldLoopWhileStill(pulse, GetTransform(), {1, 1, 1}); }

}  // namespace Orvik::Menus
