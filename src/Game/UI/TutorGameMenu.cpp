#include "Game/UI/TutorGameMenu.h"

#include <stdexcept>
#include <utility>

#include "Game/UI/GameMenuManager.h"
#include "Scenes/ButtonPress.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

void TutorGameMenu::OnCreate() {
    if (!continueButton || !windowWrapper) throw std::logic_error("The tutorial menu is missing a part of the scene");
    continueClicked = continueButton->Clicked.SubscribeScoped([this] { ContinueClick(); });
}

void TutorGameMenu::Open() {
    BaseGameMenu::Open();
    isHideContinueButton = false;
    slide.Kill();
    windowWrapper->GetTransform().SetLocalPosition(windowWrapperOffset);
    slide = Engine::Tweens::LocalMoveTo(windowWrapper->GetTransform(), {0, 0, 0}, SLIDE_TIME)
                .Easing(Engine::Ease::Flash)
                .Unscaled();
}

void TutorGameMenu::Close(std::function<void()> callback) {
    slide.Kill();
    slide = Engine::Tweens::LocalMoveTo(windowWrapper->GetTransform(), windowWrapperOffset, SLIDE_TIME)
                .Easing(Engine::Ease::Flash)
                .Unscaled()
                .OnDone([this, callback = std::move(callback)] { BaseGameMenu::Close(callback); });
}

void TutorGameMenu::ContinueClick() {
    Engine::Entity& entity = continueButton->GetEntity();
    Scenes::ButtonPress* press = entity.Get<Scenes::ButtonPress>();
    if (!press) press = &entity.Add<Scenes::ButtonPress>();
    press->Press(Scenes::ButtonPress::Clock::Unscaled, [this] { manager->BackToMain(); });
}

}  // namespace Orvik::Game::UI
