/*
 * Assembles the tutorial menu: a framed window, a page container and one button, then wires their
 * pointers into the menu component and lists it with the manager. No pages are made here; the
 * container starts empty.
 */
#include "Scenes/TutorWindow.h"

#include "Game/UI/GameMenuManager.h"
#include "Game/UI/TutorGameMenu.h"
#include "Localization/LocaleText.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/InLevelWindow.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

Game::UI::TutorGameMenu& TutorWindow::Build(Engine::Entity& parent, Game::UI::GameMenuManager& manager) {
    UiKit::Window window = InLevelWindow::Make(parent, NAME, SIZE, "tutor_title");
    Engine::Entity& content = *window.content;

    Engine::Entity& pages = content.CreateChild("Panels");
    auto& pagesRect = pages.Add<Engine::UiRect>().Fill();
    // The rect stretches with its parent, so size is a difference: 200 shorter, then raised by
    // half of that, which keeps the top edge in place and frees the bottom 200.
    pagesRect.size = {0, -BUTTON_ROOM};
    pagesRect.anchoredPosition = {0, BUTTON_ROOM * 0.5f};

    const Engine::Vec2 buttonSize{440, 150};
    UiKit::TextButton button =
        UiKit::MakeTextButton(content, CONTINUE, "", UiKit::ButtonColor::Secondary, buttonSize);
    // Pivoted in its middle, so the delayed pop-in grows it from its centre.
    Engine::UiRect& buttonRect = UiKit::Place(*button.entity, {0.5f, 0}, {}, buttonSize);
    // Place set the pivot to the bottom edge; with a centred one the offset adds half the height:
    // 20 + 75 = 95.
    buttonRect.pivot = {0.5f, 0.5f};
    buttonRect.anchoredPosition = {0, 20 + buttonSize.y * 0.5f};
    InLevelWindow::Localize(*button.label, "tutor_next");

    Engine::Entity& root = *window.wrapper->Parent();
    auto& menu = root.Add<Game::UI::TutorGameMenu>();
    menu.manager = &manager;
    menu.continueButton = button.button;
    menu.continueButtonImage = button.background;
    menu.nextPanelImage = Sprites::BUTTON_RECT_SECONDARY;
    menu.lastPanelImage = Sprites::BUTTON_RECT_PRIMARY;
    menu.windowWrapper = window.wrapper;
    menu.windowWrapperOffset = {0, InLevelWindow::OFFSET_Y, 0};
    menu.contentContainer = &pages;
    // MakeTextButton adds no LocaleText, so this lookup depends on the Localize call above.
    menu.continueButtonText = button.label->GetEntity().Get<Localization::LocaleText>();
    menu.nextPanelText = Localization::LocaleString("tutor_next");
    menu.lastPanelText = Localization::LocaleString("tutor_done");
    manager.menus[Game::UI::GameMenuName::Tutor] = &menu;
    return menu;
}

}  // namespace Orvik::Scenes
