#include "Game/UI/TutorGameMenu.h"

#include <stdexcept>
#include <utility>

#include "Game/UI/BaseTutorPanel.h"
#include "Game/UI/GameMenuManager.h"
#include "Localization/LocaleText.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

void TutorGameMenu::OnCreate() {
    continueClicked = continueButton->Clicked.SubscribeScoped([this] { ContinueClick(); });
    MakeContinueButtonTween();
}

void TutorGameMenu::MakeContinueButtonTween() {
    // Made once and kept, so every delayed opening replays it. A level that
    // opens its tutorial while the scene is being created gets here before
    // this menu's own creation.
    if (continueButtonTween.IsAlive()) return;
    continueButtonTween = Engine::Tweens::ScaleTo(continueButton->GetTransform(), 1.0f, CONTINUE_POP_DURATION)
                              .Easing(Engine::Ease::OutBounce)
                              .Unscaled()
                              .KeepAfterDone();
    continueButtonTween.Pause();
}

void TutorGameMenu::OnDestroy() { continueButtonTween.Kill(); }

void TutorGameMenu::SetTutorPanels(const std::vector<std::string>& panels) {
    tutorPanels.assign(panels.size(), nullptr);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Engine::Entity& copy = Engine::Spawn(panels[i], contentContainer);
        BaseTutorPanel* panel = copy.Get<BaseTutorPanel>();
        if (!panel) {
            copy.Destroy();
            throw std::invalid_argument("Template \"" + panels[i] + "\" is not a tutorial panel");
        }
        tutorPanels[i] = panel;
        panel->Init();
    }
}

void TutorGameMenu::Open() {
    BaseGameMenu::Open();
    HideContinueButton(CONTINUE_DELAY);
    OpenFirstPanel();
    windowWrapper->GetTransform().SetLocalPosition(windowWrapperOffset);
    Slide(Engine::Vec3::Zero(), nullptr);
}

void TutorGameMenu::OpenSettled() {
    Open();
    slide.Kill();
    windowWrapper->GetTransform().SetLocalPosition(Engine::Vec3::Zero());
}

void TutorGameMenu::Close(std::function<void()> callback) {
    Slide(windowWrapperOffset, [this, callback = std::move(callback)]() mutable {
        BaseGameMenu::Close(std::move(callback));
    });
}

void TutorGameMenu::Slide(Engine::Vec3 target, std::function<void()> done) {
    // A new slide replaces one still running (and its callback with it), so a
    // window reopened while it slides out stays open.
    slide.Kill();
    slide = Engine::Tweens::LocalMoveTo(windowWrapper->GetTransform(), target, SLIDE_DURATION)
                .Easing(Engine::Ease::Flash)
                .Unscaled();
    if (done) slide.OnDone(std::move(done));
}

void TutorGameMenu::HideContinueButton(float delay) {
    if (!isHideContinueButton) return;
    // At scale 0 the button cannot be hit, so it cannot be tapped before it shows.
    continueButton->GetTransform().SetLocalScale(Engine::Vec3::Zero());
    MakeContinueButtonTween();
    continueButtonTween.Restart(delay);
    isHideContinueButton = false;
}

void TutorGameMenu::OpenFirstPanel() {
    tutorPanelIndex = 0;
    // The window is only opened with panels (the manager and the info button
    // see to it); without any it shows no page and its button just returns.
    if (BaseTutorPanel* panel = ActivePanel()) panel->Show();
    else Engine::Log::Warning("[Tutor] The tutorial window was opened without panels");
    UpdateButton();
}

bool TutorGameMenu::HasNextPanel() const {
    return tutorPanelIndex < static_cast<int>(tutorPanels.size()) - 1;
}

void TutorGameMenu::UpdateButton() {
    const bool more = HasNextPanel();
    continueButtonImage->sprite = more ? nextPanelImage : lastPanelImage;
    if (continueButtonText) continueButtonText->SetTextLocale(more ? nextPanelText : lastPanelText);
}

void TutorGameMenu::NextPanel() {
    HideActivePanel();
    ++tutorPanelIndex;
    if (BaseTutorPanel* panel = ActivePanel()) panel->Show();
    UpdateButton();
}

void TutorGameMenu::HideActivePanel() {
    if (BaseTutorPanel* panel = ActivePanel()) panel->Hide();
}

BaseTutorPanel* TutorGameMenu::ActivePanel() const {
    if (tutorPanelIndex < 0 || tutorPanelIndex >= static_cast<int>(tutorPanels.size())) return nullptr;
    return tutorPanels[static_cast<std::size_t>(tutorPanelIndex)];
}

void TutorGameMenu::ContinueClick() {
    // One step per press: a second tap while the button is still pressing in
    // would otherwise skip a page, or close the window twice.
    if (press.IsAlive()) return;
    // A tap during the pop-in ends it: the press animates from the button's
    // full size, and the pop-in cannot leave it small afterwards.
    if (continueButtonTween.IsPlaying()) {
        continueButtonTween.Pause();
        continueButton->GetTransform().SetLocalScale({1, 1, 1});
    }
    press = Scenes::UiKit::Press(continueButton->GetEntity(), Scenes::ButtonPress::Clock::Unscaled, [this] {
        if (HasNextPanel()) {
            NextPanel();
            return;
        }
        // Already on its way out (the manager switched away meanwhile).
        if (manager->CurrentMenu() != this) return;
        HideActivePanel();
        manager->BackToMain();
    });
}

}  // namespace Orvik::Game::UI
