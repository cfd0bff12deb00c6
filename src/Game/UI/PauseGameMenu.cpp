/*
 * Runs the pause window: its slide in and out, its two audio toggles and its two ways out. A tap
 * on either button goes through Press, which plays the press and then saves the settings and hands
 * control to the menu manager. Open and Close share one slide tween, so the latest call decides
 * where the window ends up. Toggle changes go straight to the audio without waiting for a button.
 */
#include "Game/UI/PauseGameMenu.h"

#include <utility>

#include "Game/UI/GameMenuManager.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Menus/AudioChecker.h"
#include "Menus/AudioSwitches.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

void PauseGameMenu::OnCreate() {
    continueClicked = continueButton->Clicked.SubscribeScoped([this] { ContinueClick(); });
    homeClicked = homeButton->Clicked.SubscribeScoped([this] { HomeClick(); });
    musicChanged = musicChecker->OnValueChnaged.SubscribeScoped([this](bool value) { MusicChangeValue(value); });
    soundChanged = soundChecker->OnValueChnaged.SubscribeScoped([this](bool value) { SoundChangeValue(value); });
}

void PauseGameMenu::OnEnable() {
    Menus::AudioSwitches::ShowSettings(Global::Main::Of(Services()).Data().Settings(), *musicChecker, *soundChecker);
}

void PauseGameMenu::Open() {
    leaving = false;
    BaseGameMenu::Open();
    // Each opening starts from the offset, even if a slide out was cut short partway.
    windowWrapper->GetTransform().SetLocalPosition(windowWrapperOffset);
    Slide(Engine::Vec3::Zero(), nullptr);
}

void PauseGameMenu::Close(std::function<void()> callback) {
    // The base Close waits for the slide to end, so the window stays on while it moves.
    Slide(windowWrapperOffset, [this, callback = std::move(callback)]() mutable {
        BaseGameMenu::Close(std::move(callback));
    });
}

void PauseGameMenu::Slide(Engine::Vec3 target, std::function<void()> done) {
    // A new slide replaces one still running (and its callback with it), so a
    // window reopened while it slides out stays open.
    slide.Kill();
    const float duration = Engine::Time::Decorative(SLIDE_DURATION);
    slide = Engine::Tweens::LocalMoveTo(windowWrapper->GetTransform(), target, duration)
                .Easing(Engine::Ease::Flash)
                .Unscaled();
    if (done) slide.OnDone(std::move(done));
}

void PauseGameMenu::MusicChangeValue(bool value) {
    Menus::AudioSwitches::ChangeMusic(Global::Main::Of(Services()).Audio(), value);
}

void PauseGameMenu::SoundChangeValue(bool value) {
    Menus::AudioSwitches::ChangeSound(Global::Main::Of(Services()).Audio(), value);
}

void PauseGameMenu::Press(Engine::Button& button, std::function<void()> action) {
    // Both buttons share one press tween, so a tap on home while continue is still pressing in is
    // dropped. Once the press ends, leaving keeps refusing taps until the next Open.
    if (leaving || press.IsAlive()) return;
    press = Scenes::UiKit::Press(button.GetEntity(), Scenes::ButtonPress::Clock::Unscaled,
                                 [this, action = std::move(action)] {
                                     leaving = true;
                                     action();
                                 });
}

void PauseGameMenu::ContinueClick() {
    Press(*continueButton, [this] {
        Global::Main::Of(Services()).SaveSettings();
        manager->BackToMain();
    });
}

void PauseGameMenu::HomeClick() {
    Press(*homeButton, [this] {
        // Home saves before leaving too, just as continue does.
        Global::Main::Of(Services()).SaveSettings();
        manager->BackHome();
    });
}

}  // namespace Orvik::Game::UI
