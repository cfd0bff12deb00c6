#pragma once
// The pause window of the level scene: while it is shown the game is frozen.
// Continue saves the settings and returns to play; home leaves the level.
// The window slides in and out on unscaled time.

#include "Game/UI/BaseGameMenu.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
}

namespace Orvik::Game::UI {

class PauseGameMenu : public BaseGameMenu {
public:
    static constexpr float SLIDE_TIME = 0.1f;

    // Scene data.
    Engine::Button* continueButton = nullptr;
    Engine::Button* homeButton = nullptr;
    Engine::Entity* windowWrapper = nullptr;
    Engine::Vec3 windowWrapperOffset;

    void Open() override;
    void Close(std::function<void()> callback = {}) override;

    void ContinueClick();
    void HomeClick();

protected:
    void OnCreate() override;

private:
    Engine::Tween slide;
    Engine::Subscription continueClicked, homeClicked;
};

}  // namespace Orvik::Game::UI
