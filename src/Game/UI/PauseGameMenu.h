#pragma once
// The pause window of the level scene, opened by the heads-up pause button;
// the game is frozen while it is shown, so it animates on unscaled time. Two
// toggles switch the music and the sound at once; continue saves the
// settings and returns to play, home leaves the level for the main menu (the
// toggles' changes then wait in memory for the next settings save).

#include <functional>

#include "Game/UI/BaseGameMenu.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
}
namespace Orvik::Menus {
class AudioChecker;
}

namespace Orvik::Game::UI {

class PauseGameMenu : public BaseGameMenu {
public:
    static constexpr float SLIDE_DURATION = 0.1f;

    // Scene data.
    Engine::Button* continueButton = nullptr;
    Engine::Button* homeButton = nullptr;
    Menus::AudioChecker* musicChecker = nullptr;
    Menus::AudioChecker* soundChecker = nullptr;
    Engine::Entity* windowWrapper = nullptr;
    Engine::Vec3 windowWrapperOffset;

    // Switches the window on and slides it in.
    void Open() override;
    // Slides the window out, then switches it off and calls back.
    void Close(std::function<void()> callback = {}) override;
    Inputs::KeyTargets Keys() const override { return {{continueButton}, {continueButton}}; }

    // The toggles' handlers.
    void MusicChangeValue(bool value);
    void SoundChangeValue(bool value);
    // The buttons' handlers: the press, then the action.
    void ContinueClick();
    void HomeClick();

protected:
    void OnCreate() override;
    // The toggles show the stored settings each time the window comes up.
    void OnEnable() override;

private:
    void Slide(Engine::Vec3 target, std::function<void()> done);
    // Presses `button` unless a press or the window's way out is under way.
    void Press(Engine::Button& button, std::function<void()> action);

    Engine::Tween slide;
    Engine::Tween press;
    // Continue or home has acted: the window is on its way out, and further
    // taps must not send it off a second time.
    bool leaving = false;
    Engine::Subscription continueClicked, homeClicked, musicChanged, soundChanged;
};

}  // namespace Orvik::Game::UI
