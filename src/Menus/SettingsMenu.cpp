#include "Menus/SettingsMenu.h"

#include <utility>

#include "Global/AudioManager.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Menus/AudioChecker.h"
#include "Menus/MenuManager.h"
#include "Menus/MenuWindow.h"
#include "Scenes/UiKit.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

void SettingsMenu::OnCreate() {
    musicSubscription = musicChecker->OnValueChnaged.SubscribeScoped([this](bool value) { MusicChangeValue(value); });
    soundSubscription = soundChecker->OnValueChnaged.SubscribeScoped([this](bool value) { SoundChangeValue(value); });
    backSubscription = backButton->Clicked.SubscribeScoped([this] { BackClick(); });
}

void SettingsMenu::OnEnable() {
    const Global::SettingsData& settings = Global::Main::Instance().Data().Settings();
    musicChecker->SetValue(settings.Music());
    musicChecker->UpdateState();
    soundChecker->SetValue(settings.Sound());
    soundChecker->UpdateState();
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

void SettingsMenu::MusicChangeValue(bool value) {
    Global::AudioManager& audio = Global::Main::Instance().Audio();
    audio.PlayClick();
    audio.SetMusicUnmuted(value);
}

void SettingsMenu::SoundChangeValue(bool value) {
    Global::AudioManager& audio = Global::Main::Instance().Audio();
    audio.PlayClick();
    audio.SetSoundUnmuted(value);
    audio.PlayClick();
}

void SettingsMenu::BackClick() {
    if (closing || press.IsAlive()) return;
    press = Scenes::UiKit::Press(backButton->GetEntity(), Scenes::ButtonPress::Clock::Game, [this] {
        Global::Main::Instance().SaveSettings();
        manager->Back();
    });
}

}  // namespace Orvik::Menus
