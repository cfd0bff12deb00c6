/*
 * Assembles the pause window from shared UI parts and hands the pieces to the PauseGameMenu
 * component that works them. InLevelWindow supplies the frame, one helper makes both toggle rows,
 * and the two buttons follow below. The menu is entered in the manager's table last, when its
 * pointers are all filled in.
 */
#include "Scenes/PauseWindow.h"

#include <string>

#include "Game/UI/GameMenuManager.h"
#include "Game/UI/PauseGameMenu.h"
#include "Menus/AudioChecker.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/InLevelWindow.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Art::UiStyle;

// One toggle row on a lighter inset: the icon (crossed out while the switch
// is off), the caption and the toggle.
Menus::AudioChecker& ToggleRow(Engine::Entity& content, const std::string& name, const char* icon,
                               const char* offIcon, const std::string& key, float y) {
    const Engine::Vec2 rowSize{680, 140};
    Engine::Image& inset = UiKit::MakeImage(content, name + "Row", Sprites::WINDOW_INSET, rowSize);
    UiKit::Place(inset.GetEntity(), {0.5f, 0.5f}, {0, y}, rowSize);
    // The inset is both the background and the parent of the row's parts, so the icon, caption and
    // toggle are placed relative to it and move with it when y changes.
    Engine::Entity& row = inset.GetEntity();

    Engine::Image& picture = UiKit::MakeImage(row, "Icon", icon, {100, 100});
    picture.color = UiStyle::INK;
    UiKit::Place(picture.GetEntity(), {0, 0.5f}, {30, 0}, {100, 100});

    UiKit::LabelStyle style;
    style.size = 48;
    style.box = {300, 80};
    style.alignment.horizontal = Engine::HorizontalAlign::Left;
    Engine::Text& caption = UiKit::MakeLabel(row, "Caption", "", style);
    UiKit::Place(caption.GetEntity(), {0, 0.5f}, {150, 0}, style.box);
    InLevelWindow::Localize(caption, key);

    UiKit::Toggle toggle = UiKit::MakeToggle(row, name);
    UiKit::Place(*toggle.entity, {1, 0.5f}, {-30, 0}, {112, 112});
    auto& checker = toggle.entity->Add<Menus::AudioChecker>();
    checker.tick = toggle.tick;
    // The checker gets the picture itself as well as both sprite names, so it can swap the icon.
    // It holds a bare pointer, so the picture must stay in the row.
    checker.icon = &picture;
    checker.onIcon = icon;
    checker.offIcon = offIcon;
    return checker;
}

}  // namespace

Game::UI::PauseGameMenu& PauseWindow::Build(Engine::Entity& parent, Game::UI::GameMenuManager& manager) {
    UiKit::Window window = InLevelWindow::Make(parent, NAME, SIZE, "game_pause");
    Engine::Entity& content = *window.content;

    // The menu sits on the wrapper's parent, not on the wrapper, because the wrapper is the part
    // that is given an offset. This relies on Make nesting the wrapper under a root of its own.
    Engine::Entity& root = *window.wrapper->Parent();
    auto& menu = root.Add<Game::UI::PauseGameMenu>();
    menu.manager = &manager;
    menu.windowWrapper = window.wrapper;
    menu.windowWrapperOffset = {0, InLevelWindow::OFFSET_Y, 0};
    // The rows are 160 apart (250 and 90) and 140 tall, which leaves a gap of 20 between them. A
    // taller row needs a wider step.
    menu.musicChecker = &ToggleRow(content, MUSIC, Sprites::ICON_MUSIC, Sprites::ICON_MUSIC_OFF, "settings_music", 250);
    menu.soundChecker = &ToggleRow(content, SOUND, Sprites::ICON_SOUND, Sprites::ICON_SOUND_OFF, "settings_sound", 90);

    const Engine::Vec2 continueSize{560, 150};
    UiKit::TextButton resume = UiKit::MakeTextButton(content, CONTINUE, "", UiKit::ButtonColor::Primary, continueSize);
    UiKit::Place(*resume.entity, {0.5f, 0.5f}, {0, -110}, continueSize);
    InLevelWindow::Localize(*resume.label, "game_continue");
    menu.continueButton = resume.button;

    constexpr float HOME_SIZE = 160;
    UiKit::IconButton home =
        UiKit::MakeIconButton(content, HOME, Sprites::ICON_HOME, UiKit::ButtonColor::Secondary, HOME_SIZE);
    UiKit::Place(*home.entity, {0.5f, 0.5f}, {0, -280}, {HOME_SIZE, HOME_SIZE});
    menu.homeButton = home.button;

    // The table holds a pointer only; the menu belongs to its entity. An earlier entry under Pause
    // is replaced.
    manager.menus[Game::UI::GameMenuName::Pause] = &menu;
    return menu;
}

}  // namespace Orvik::Scenes
