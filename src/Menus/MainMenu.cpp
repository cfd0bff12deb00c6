/*
 * Routes the taps of the main menu's three buttons. Play asks for the level scene at once, while
 * settings and credits animate their button first and open their menu from the callback passed to
 * the press. Those two share one tween handle, which serves as their lock.
 */
#include "Menus/MainMenu.h"

#include "Global/AudioManager.h"
#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Menus/MenuManager.h"
#include "Scenes/UiKit.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

void MainMenu::OnCreate() {
    // The buttons are used without a test, so the scene must have assigned all three before this
    // runs.
    playSubscription = playButton->Clicked.SubscribeScoped([this] { PlayClick(); });
    settingsSubscription = settingsButton->Clicked.SubscribeScoped([this] { SettingsClick(); });
    creditsSubscription = creditsButton->Clicked.SubscribeScoped([this] { CreditsClick(); });
}

void MainMenu::PlayClick() {
    Global::Main& root = Global::Main::Of(Services());
    root.Audio().PlayClick();
    root.Transfer().LoadScene(Global::SceneName::Game);
}

void MainMenu::SettingsClick() {
    // A tap during either press is dropped, not queued: credits tapped while the settings button
    // is still animating opens nothing.
    if (press.IsAlive()) return;
    press = Scenes::UiKit::Press(settingsButton->GetEntity(), Scenes::ButtonPress::Clock::Game,
                                 [this] { manager->OpenMenu(MenuName::Settings); });
}

void MainMenu::CreditsClick() {
    if (press.IsAlive()) return;
    press = Scenes::UiKit::Press(creditsButton->GetEntity(), Scenes::ButtonPress::Clock::Game,
                                 [this] { manager->OpenMenu(MenuName::Credits); });
}

}  // namespace Orvik::Menus
