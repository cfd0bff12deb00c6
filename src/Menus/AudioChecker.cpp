/*
 * Flips a boolean on a button press and animates a tick to match. Taps go through Click, which
 * also raises the event, while SetStartValue takes the same drawing path without raising it. The
 * tick must be assigned before either runs; the button and the icon may be absent.
 */
#include "Menus/AudioChecker.h"

#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"

namespace Orvik::Menus {

void AudioChecker::OnCreate() {
    if (auto* button = Get<Engine::Button>())
        clickSubscription = button->Clicked.SubscribeScoped([this] { Click(); });
}

void AudioChecker::SetStartValue(bool newValue) {
    value = newValue;
    UpdateState();
}

void AudioChecker::UpdateState() {
    // Two animations of one scale would fight over it; the newer state wins.
    tickTween.Kill();
    if (icon) icon->sprite = value ? onIcon : offIcon;
    Engine::Transform& tickTransform = tick->GetTransform();
    if (value) {
        tick->SetActive(true);
        // Starts from zero even if the tick was only half shrunk, so a quick off and on plays the
        // whole pop.
        tickTransform.SetLocalScale({0, 0, 0});
        tickTween = Engine::Tweens::ScaleTo(tickTransform, 1.0f, Engine::Time::Decorative(SHOW_DURATION))
                        .Easing(Engine::Ease::OutElastic)
                        .Unscaled();
    } else {
        tickTween = Engine::Tweens::ScaleTo(tickTransform, 0.0f, Engine::Time::Decorative(HIDE_DURATION))
                        .Easing(Engine::Ease::InCirc)
                        .Unscaled()
                        .OnDone([this] { tick->SetActive(value); });
    }
}

void AudioChecker::Click() {
    value = !value;
    // Listeners run after this, when the value and the icon already show the new state.
    UpdateState();
    OnValueChnaged.Raise(value);
}

}  // namespace Orvik::Menus
