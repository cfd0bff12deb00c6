#include "Game/UI/SwipeTutorPanel.h"

#include "engine/Transform.h"
#include "engine/TweenTransform.h"

namespace Orvik::Game::UI {

using Engine::Ease;
using Engine::Tweens::ScaleTo;

void SwipeTutorPanel::Init() {
    hexRotation = hex->LocalRotation();
    hexScale = hex->LocalScale();
    handScale = hand->LocalScale();

    animationSequance = Engine::Tweens::NewSequence();
    animationSequance.At(HAND_DOWN_AT, ScaleTo(*hand, HAND_PRESSED_SCALE, PRESS_STEP).Easing(Ease::Flash))
        .At(HEX_UP_AT, ScaleTo(*hex, HEX_PRESSED_SCALE, PRESS_STEP).Easing(Ease::Flash))
        .At(HAND_UP_AT, ScaleTo(*hand, 1.0f, PRESS_STEP).Easing(Ease::Flash))
        .At(HEX_DOWN_AT, ScaleTo(*hex, 1.0f, PRESS_STEP).Easing(Ease::Flash));
    animationSequance.Loop(Engine::EndlessLoops, Engine::LoopMode::Restart).Unscaled().Pause();

    // Incremental loops: every cycle turns on from where the last one ended.
    const Engine::Vec3 angles = hexRotation.ToEuler();
    const Engine::Quat turned = Engine::Quat::FromEuler(angles.x, angles.y, angles.z + TURN_DEGREES);
    rotateSequance = Engine::Tweens::NewSequence();
    rotateSequance.ThenWait(TURN_WAIT_BEFORE)
        .Then(Engine::Tweens::LocalRotateTo(*hex, turned, TURN_DURATION).Easing(Ease::InCirc))
        .ThenWait(TURN_WAIT_AFTER);
    rotateSequance.Loop(Engine::EndlessLoops, Engine::LoopMode::Incremental).Unscaled().Pause();
}

void SwipeTutorPanel::Show() {
    BaseTutorPanel::Show();
    // A restart replays the timeline, but a member only sets its value once
    // the timeline reaches it: put the pictures where the cycle begins, so a
    // page hidden mid-turn does not reappear half turned.
    hex->SetLocalRotation(hexRotation);
    hex->SetLocalScale(hexScale);
    hand->SetLocalScale(handScale);
    animationSequance.Restart();
    rotateSequance.Restart();
}

void SwipeTutorPanel::Hide() {
    animationSequance.Pause();
    rotateSequance.Pause();
    BaseTutorPanel::Hide();
}

}  // namespace Orvik::Game::UI
