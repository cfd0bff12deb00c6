#pragma once
// The tutorial window of the level scene: shows the level's tutorial panels
// one at a time, and on the last one returns to the heads-up menu. It opens by
// itself on a level never won, and otherwise through the heads-up info button.
// The window slides in and out on unscaled time.

#include <string>
#include <vector>

#include "Game/UI/BaseGameMenu.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
}

namespace Orvik::Game::UI {

class TutorGameMenu : public BaseGameMenu {
public:
    static constexpr float SLIDE_TIME = 0.1f;

    // Scene data.
    Engine::Button* continueButton = nullptr;
    Engine::Entity* windowWrapper = nullptr;
    Engine::Vec3 windowWrapperOffset;

    // The level's panel templates, in showing order.
    void SetTutorPanels(const std::vector<std::string>& panels) { tutorPanels = panels; }
    const std::vector<std::string>& TutorPanels() const { return tutorPanels; }
    // When true, the next Open shows the continue button only after a delay.
    bool IsHideContinueButton() const { return isHideContinueButton; }
    void SetIsHideContinueButton(bool value) { isHideContinueButton = value; }

    void Open() override;
    void Close(std::function<void()> callback = {}) override;
    void ContinueClick();

protected:
    void OnCreate() override;

private:
    std::vector<std::string> tutorPanels;
    bool isHideContinueButton = false;
    Engine::Tween slide;
    Engine::Subscription continueClicked;
};

}  // namespace Orvik::Game::UI
