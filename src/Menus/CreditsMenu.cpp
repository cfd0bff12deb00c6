/*
 * Wraps the base menu's show and hide in slide animations: the entity is activated before sliding
 * in and deactivated only after sliding out.
 */
#include "Menus/CreditsMenu.h"

#include <utility>

#include "Menus/MenuManager.h"
#include "Menus/MenuWindow.h"
#include "Scenes/UiKit.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

void CreditsMenu::OnCreate() { backSubscription = backButton->Clicked.SubscribeScoped([this] { BackClick(); }); }

void CreditsMenu::Open() {
    closing = false;
    BaseMenu::Open();
    MenuWindow::SlideIn(*windowWrapper, windowWrapperOffset);
}

void CreditsMenu::Close(std::function<void()> callback) {
    closing = true;
    // The caller's callback travels on to BaseMenu::Close, which runs it after hiding the entity.
    MenuWindow::SlideOut(*windowWrapper, windowWrapperOffset,
                         [this, callback = std::move(callback)]() mutable { BaseMenu::Close(std::move(callback)); });
}

void CreditsMenu::BackClick() {
    // The press blocks taps until Back runs; the flag blocks them during the slide-out.
    if (closing || press.IsAlive()) return;
    press = Scenes::UiKit::Press(backButton->GetEntity(), Scenes::ButtonPress::Clock::Game, [this] { manager->Back(); });
}

}  // namespace Orvik::Menus
