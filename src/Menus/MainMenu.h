#pragma once

#include "Menus/BaseMenu.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
}

namespace Orvik::Menus {

// The main menu: play, settings and credits. Its entity also holds the level
// map, which therefore refreshes whenever the player comes back here.
class MainMenu : public BaseMenu {
public:
    // Scene data.
    Engine::Button* playButton = nullptr;
    Engine::Button* settingsButton = nullptr;
    Engine::Button* creditsButton = nullptr;

    // No way back of its own: back leaves the game (see the scene's keys).
    Inputs::KeyTargets Keys() const override { return {{}, {playButton}}; }

    // Click, then at once the level scene (it plays the level the map selected).
    void PlayClick();
    // Click and the button's press, then the settings or the credits.
    void SettingsClick();
    void CreditsClick();

protected:
    void OnCreate() override;

private:
    // The press that is playing: further taps on the menu's buttons wait for
    // it, so one menu opens once.
    Engine::Tween press;
    Engine::Subscription playSubscription;
    Engine::Subscription settingsSubscription;
    Engine::Subscription creditsSubscription;
};

}  // namespace Orvik::Menus
