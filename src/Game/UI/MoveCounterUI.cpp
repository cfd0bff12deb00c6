#include "Game/UI/MoveCounterUI.h"

#include <string>

#include "Game/DrakkarMoveable.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game {

void MoveCounterUI::OnCreate() {
    if (!countText) return;
    countText->SetEnabled(false);
    restScale = countText->GetTransform().LocalScale();
}

void MoveCounterUI::OnEnable() {
    if (!drakkarMove) return;
    moveCount = drakkarMove->OnMoveCount.SubscribeScoped([this](int time) { DrakkarMoveCount(time); });
}

void MoveCounterUI::OnDisable() { moveCount.Reset(); }

void MoveCounterUI::DrakkarMoveCount(int time) {
    if (!countText) return;
    const bool counting = time > 0;
    countText->SetEnabled(counting);
    if (!counting) return;
    countText->text = std::to_string(time);
    // Out and back once. A pulse still running from the last second (the
    // game sped up) would fight this one for the scale: it ends here, and
    // this one starts from the number's resting size.
    pulse.Kill();
    Engine::Transform& object = countText->GetTransform();
    object.SetLocalScale(restScale);
    if (Engine::Time::ReducedMotion()) return;
    pulse = Engine::Tweens::ScaleTo(object, PULSE_SCALE, PULSE_TIME)
                .Easing(Engine::Ease::Flash)
                .Loop(PULSE_LOOPS, Engine::LoopMode::BackAndForth);
}

}  // namespace Orvik::Game
