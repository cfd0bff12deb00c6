#include "Menus/SettingsMenu.h"

#include <utility>

#include "Global/AudioManager.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Menus/AudioChecker.h"
#include "Menus/AudioSwitches.h"
#include "Menus/MenuManager.h"
#include "Menus/MenuWindow.h"
#include "Scenes/UiKit.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

void SettingsMenu::OnCreate() {
    musicSubscription = musicChecker->OnValueChnaged.SubscribeScoped([this](bool value) { MusicChangeValue(value); });
    soundSubscription = soundChecker->OnValueChnaged.SubscribeScoped([this](bool value) { SoundChangeValue(value); });
    analyticsSubscription =
        analyticsChecker->OnValueChnaged.SubscribeScoped([this](bool value) { AnalyticsChangeValue(value); });
    backSubscription = backButton->Clicked.SubscribeScoped([this] { BackClick(); });
}

void SettingsMenu::OnEnable() {
    AudioSwitches::ShowSettings(*musicChecker, *soundChecker);
    analyticsChecker->SetValue(Global::Main::Instance().Data().Settings().Analytics());
    analyticsChecker->UpdateState();
}

void SettingsMenu::Open() {
    closing = false;
    BaseMenu::Open();
    MenuWindow::SlideIn(*windowWrapper, windowWrapperOffset);
}

void SettingsMenu::Close(std::function<void()> callback) {
    closing = true;
    MenuWindow::SlideOut(*windowWrapper, windowWrapperOffset,
                         [this, callback = std::move(callback)]() mutable { BaseMenu::Close(std::move(callback)); });
}

void SettingsMenu::MusicChangeValue(bool value) { AudioSwitches::ChangeMusic(value); }

void SettingsMenu::SoundChangeValue(bool value) { AudioSwitches::ChangeSound(value); }

void SettingsMenu::AnalyticsChangeValue(bool value) {
    Global::Main& main = Global::Main::Instance();
    main.Audio().PlayClick();
    main.SetAnalyticsConsent(value);
}

void SettingsMenu::BackClick() {
    if (closing || press.IsAlive()) return;
    press = Scenes::UiKit::Press(backButton->GetEntity(), Scenes::ButtonPress::Clock::Game, [this] {
        Global::Main::Instance().SaveSettings();
        manager->Back();
    });
}

}  // namespace Orvik::Menus
