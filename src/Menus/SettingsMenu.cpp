/*
 * Ties the settings window's controls to the stored settings. OnCreate subscribes a handler to
 * each control, OnEnable loads the stored values into them, and each handler applies its change at
 * once. Going back runs in a fixed order: the button's press, the save, then the manager's Back,
 * which closes this menu through Close.
 */
#include "Menus/SettingsMenu.h"

#include <utility>

#include "Global/AudioManager.h"
#include "Global/DisplaySettings.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Menus/AudioChecker.h"
#include "Menus/AudioSwitches.h"
#include "Menus/MenuManager.h"
#include "Menus/MenuWindow.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Scenes/UiKit.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

void SettingsMenu::OnCreate() {
    musicSubscription = musicChecker->OnValueChnaged.SubscribeScoped([this](bool value) { MusicChangeValue(value); });
    soundSubscription = soundChecker->OnValueChnaged.SubscribeScoped([this](bool value) { SoundChangeValue(value); });
    analyticsSubscription =
        analyticsChecker->OnValueChnaged.SubscribeScoped([this](bool value) { AnalyticsChangeValue(value); });
    motionSubscription = motionChecker->OnValueChnaged.SubscribeScoped([this](bool value) { MotionChangeValue(value); });
    textSizeSubscription = textSizeButton->Clicked.SubscribeScoped([this] { TextSizeClick(); });
    backSubscription = backButton->Clicked.SubscribeScoped([this] { BackClick(); });
}

void SettingsMenu::OnEnable() {
    AudioSwitches::ShowSettings(Global::Main::Of(Services()).Data().Settings(), *musicChecker, *soundChecker);
    analyticsChecker->SetValue(Global::Main::Of(Services()).Data().Settings().Analytics());
    analyticsChecker->UpdateState();
    motionChecker->SetValue(Global::Main::Of(Services()).Data().Settings().ReducedMotion());
    motionChecker->UpdateState();
    ShowTextSize();
}

void SettingsMenu::ShowTextSize() {
    const bool large = Global::Main::Of(Services()).Data().Settings().GetTextSize() == Global::TextSize::Large;
    textSizeLabel->SetTextLocale(Localization::LocaleString(large ? "settings_text_large" : "settings_text_normal"));
}

void SettingsMenu::Open() {
    // The same menu object is shown again later, and a flag left over from the last close would
    // leave its back button dead.
    closing = false;
    BaseMenu::Open();
    MenuWindow::SlideIn(*windowWrapper, windowWrapperOffset);
}

void SettingsMenu::Close(std::function<void()> callback) {
    closing = true;
    // BaseMenu::Close waits for the end of the slide, and the callback travels with it, so the
    // next menu opens only after this window is out. The lambda is mutable because it moves the
    // captured callback out.
    MenuWindow::SlideOut(*windowWrapper, windowWrapperOffset,
                         [this, callback = std::move(callback)]() mutable { BaseMenu::Close(std::move(callback)); });
}

void SettingsMenu::MusicChangeValue(bool value) {
    AudioSwitches::ChangeMusic(Global::Main::Of(Services()).Audio(), value);
}

void SettingsMenu::SoundChangeValue(bool value) {
    AudioSwitches::ChangeSound(Global::Main::Of(Services()).Audio(), value);
}

void SettingsMenu::AnalyticsChangeValue(bool value) {
    Global::Main& main = Global::Main::Of(Services());
    main.Audio().PlayClick();
    main.SetAnalyticsConsent(value);
}

void SettingsMenu::TextSizeClick() {
    Global::Main& main = Global::Main::Of(Services());
    main.Audio().PlayClick();
    Global::SettingsData& settings = main.Data().Settings();
    // Toggles between two sizes: Large becomes Normal, and any other value becomes Large.
    settings.SetTextSize(settings.GetTextSize() == Global::TextSize::Large ? Global::TextSize::Normal
                                                                           : Global::TextSize::Large);
    // Apply reads the settings, so it has to follow the new value.
    Global::DisplaySettings::Apply(settings);
    ShowTextSize();
}

void SettingsMenu::MotionChangeValue(bool value) {
    Global::Main& main = Global::Main::Of(Services());
    main.Audio().PlayClick();
    main.Data().Settings().SetReducedMotion(value);
    Global::DisplaySettings::Apply(main.Data().Settings());
}

void SettingsMenu::BackClick() {
    // The two guards cover one tap from start to end: the press while its animation runs, then the
    // closing flag during the slide. Without them a second tap could call Back twice, and Back
    // throws when fewer than two menus are left.
    if (closing || press.IsAlive()) return;
    press = Scenes::UiKit::Press(backButton->GetEntity(), Scenes::ButtonPress::Clock::Game, [this] {
        Global::Main::Of(Services()).SaveSettings();
        manager->Back();
    });
}

}  // namespace Orvik::Menus
