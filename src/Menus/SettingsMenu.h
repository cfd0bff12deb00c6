#pragma once

#include "Menus/BaseMenu.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
}
namespace Orvik::Localization {
class LocaleText;
}

namespace Orvik::Menus {

class AudioChecker;

// The settings window: the music, sound and analytics switches, the language
// button, the text-size button (normal or large) and the reduced-motion
// switch. Changes apply at once; the back button saves them to the settings file.
// Leaving the scene any other way leaves the file as it was.
class SettingsMenu : public BaseMenu {
public:
    // Scene data.
    Engine::Button* backButton = nullptr;
    AudioChecker* musicChecker = nullptr;
    AudioChecker* soundChecker = nullptr;
    AudioChecker* analyticsChecker = nullptr;
    AudioChecker* motionChecker = nullptr;
    Engine::Button* textSizeButton = nullptr;
    // The text-size button's label, which names the current size.
    Localization::LocaleText* textSizeLabel = nullptr;
    Engine::Entity* windowWrapper = nullptr;
    // The window's off-screen local position.
    Engine::Vec3 windowWrapperOffset;

    void Open() override;
    // Calls back once the window has slid out.
    void Close(std::function<void()> callback = {}) override;
    Inputs::KeyTargets Keys() const override { return {{backButton}, {backButton}}; }

    // Click, then the music switch.
    void MusicChangeValue(bool value);
    // Click, the sound switch, click: exactly one of the two is heard.
    void SoundChangeValue(bool value);
    // Click, then the analytics switch (off empties the outboxes at once).
    void AnalyticsChangeValue(bool value);
    // Click, then the other text size, shown at once.
    void TextSizeClick();
    // Click, then decorative motion kept still (true) or played in full.
    void MotionChangeValue(bool value);
    // Click and the button's press, then the settings are saved and the
    // previous menu comes back.
    void BackClick();

protected:
    void OnCreate() override;
    // The switches show the stored settings each time the window is shown.
    void OnEnable() override;

private:
    void ShowTextSize();

    Engine::Tween press;
    // Set while the window slides out: a second tap on back then would ask
    // the stack to go back past the main menu.
    bool closing = false;
    Engine::Subscription musicSubscription;
    Engine::Subscription soundSubscription;
    Engine::Subscription analyticsSubscription;
    Engine::Subscription motionSubscription;
    Engine::Subscription textSizeSubscription;
    Engine::Subscription backSubscription;
};

}  // namespace Orvik::Menus
