#include "Game/UI/PauseGameMenu.h"

#include <stdexcept>
#include <utility>

#include "Game/UI/GameMenuManager.h"
#include "Global/Main.h"
#include "Scenes/ButtonPress.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

namespace {
void Press(Engine::Button* button, std::function<void()> action) {
    Engine::Entity& entity = button->GetEntity();
    Scenes::ButtonPress* press = entity.Get<Scenes::ButtonPress>();
    if (!press) press = &entity.Add<Scenes::ButtonPress>();
    press->Press(Scenes::ButtonPress::Clock::Unscaled, std::move(action));
}
}  // namespace

void PauseGameMenu::OnCreate() {
    if (!continueButton || !homeButton || !windowWrapper)
        throw std::logic_error("The pause menu is missing a part of the scene");
    continueClicked = continueButton->Clicked.SubscribeScoped([this] { ContinueClick(); });
    homeClicked = homeButton->Clicked.SubscribeScoped([this] { HomeClick(); });
}

void PauseGameMenu::Open() {
    BaseGameMenu::Open();
    slide.Kill();
    windowWrapper->GetTransform().SetLocalPosition(windowWrapperOffset);
    slide = Engine::Tweens::LocalMoveTo(windowWrapper->GetTransform(), {0, 0, 0}, SLIDE_TIME)
                .Easing(Engine::Ease::Flash)
                .Unscaled();
}

void PauseGameMenu::Close(std::function<void()> callback) {
    slide.Kill();
    slide = Engine::Tweens::LocalMoveTo(windowWrapper->GetTransform(), windowWrapperOffset, SLIDE_TIME)
                .Easing(Engine::Ease::Flash)
                .Unscaled()
                .OnDone([this, callback = std::move(callback)] { BaseGameMenu::Close(callback); });
}

void PauseGameMenu::ContinueClick() {
    Press(continueButton, [this] {
        Global::Main::Instance().SaveSettings();
        manager->BackToMain();
    });
}

void PauseGameMenu::HomeClick() {
    Press(homeButton, [this] { manager->BackHome(); });
}

}  // namespace Orvik::Game::UI
