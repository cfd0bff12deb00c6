#pragma once
// The tutorial window of the level scene: it shows the level's tutorial
// panels one page at a time. The continue button steps to the next page and,
// on the last one, returns to the heads-up menu. It opens by itself when a
// level is played before it was ever won (then the continue button pops in
// only after a delay, so the first page is read), and otherwise through the
// heads-up info button. The game is frozen while it is shown, so everything
// here runs on unscaled time.

#include <functional>
#include <string>
#include <vector>

#include "Game/UI/BaseGameMenu.h"
#include "Localization/LocaleString.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
namespace Orvik::Localization {
class LocaleText;
}

namespace Orvik::Game::UI {

class BaseTutorPanel;

class TutorGameMenu : public BaseGameMenu {
public:
    static constexpr float SLIDE_DURATION = 0.1f;
    // The delayed continue button: hidden this long, then it bounces in.
    static constexpr float CONTINUE_DELAY = 2.0f;
    static constexpr float CONTINUE_POP_DURATION = 0.5f;

    // Scene data.
    Engine::Button* continueButton = nullptr;
    Engine::Image* continueButtonImage = nullptr;
    std::string nextPanelImage;  // the button's picture while more pages follow
    std::string lastPanelImage;  // and on the last page
    Engine::Entity* windowWrapper = nullptr;
    Engine::Vec3 windowWrapperOffset;
    Engine::Entity* contentContainer = nullptr;  // parent of the panel copies
    // Optional: the button's caption, which follows its picture.
    Localization::LocaleText* continueButtonText = nullptr;
    Localization::LocaleString nextPanelText;
    Localization::LocaleString lastPanelText;

    // Makes this window's own copy of each panel template (names of
    // registered templates, in showing order) under contentContainer and
    // initialises it. Called once per load of the level scene.
    void SetTutorPanels(const std::vector<std::string>& panels);
    // When true, the next Open hides the continue button and pops it in after
    // CONTINUE_DELAY; that Open clears it.
    bool IsHideContinueButton() const { return isHideContinueButton; }
    void SetIsHideContinueButton(bool value) { isHideContinueButton = value; }

    // Switches the window on, shows the first page and slides the window in.
    void Open() override;
    // Slides the window out, then switches it off and calls back.
    void Close(std::function<void()> callback = {}) override;
    // Open, with the window at its place at once.
    void OpenSettled() override;
    Inputs::KeyTargets Keys() const override { return {{continueButton}, {continueButton}}; }

    void HideContinueButton(float delay);
    void OpenFirstPanel();
    void NextPanel();
    bool HasNextPanel() const;
    void HideActivePanel();
    // The button's picture (and caption) for the page shown.
    void UpdateButton();
    // The continue button's handler: the press, then the next page, or back
    // to the heads-up menu after the last one.
    void ContinueClick();

    const std::vector<BaseTutorPanel*>& TutorPanels() const { return tutorPanels; }
    int TutorPanelIndex() const { return tutorPanelIndex; }
    const Engine::Tween& ContinueButtonTween() const { return continueButtonTween; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    BaseTutorPanel* ActivePanel() const;
    void Slide(Engine::Vec3 target, std::function<void()> done);
    void MakeContinueButtonTween();

    std::vector<BaseTutorPanel*> tutorPanels;
    int tutorPanelIndex = 0;
    Engine::Tween continueButtonTween;
    bool isHideContinueButton = false;
    Engine::Tween slide;
    Engine::Tween press;
    Engine::Subscription continueClicked;
};

}  // namespace Orvik::Game::UI
