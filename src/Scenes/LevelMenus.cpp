#include "Scenes/LevelMenus.h"

#include <string>

#include "Game/UI/GameEndBanner.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/MainGameMenu.h"
#include "Game/UI/PauseGameMenu.h"
#include "Game/UI/TutorGameMenu.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/PauseWindow.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/TutorWindow.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Art::UiStyle;
using Engine::Color;
using Engine::Entity;
using Engine::Vec2;
using UiKit::ButtonColor;

constexpr float TOP_BAR_HEIGHT = 370;
constexpr float BOTTOM_BAR_HEIGHT = 240;
constexpr float TOP_BUTTON = 150;
constexpr float REWIND_BUTTON = 210;

UiKit::IconButton Icon(Entity& parent, const char* name, const char* icon, ButtonColor color, Vec2 anchor, Vec2 at,
                       float size = UiStyle::BUTTON_SIZE) {
    UiKit::IconButton b = UiKit::MakeIconButton(parent, name, icon, color, size);
    UiKit::Place(*b.entity, anchor, at, {size, size});
    return b;
}

// A menu's own element: fills the canvas, switched on and off as the menu.
Entity& MenuElement(Entity& canvas, const char* name) {
    Entity& element = canvas.CreateChild(name);
    element.Add<Engine::UiRect>().Fill();
    return element;
}

Game::UI::MainGameMenu& BuildMain(Entity& canvas, Game::UI::GameMenuManager& manager) {
    Entity& element = MenuElement(canvas, "Main");
    auto& menu = element.Add<Game::UI::MainGameMenu>();
    menu.manager = &manager;
    Entity& safe = UiKit::MakeArea(element, "Safe");

    Entity& top = UiKit::MakeTopBar(safe, "Top", TOP_BAR_HEIGHT);
    top.Add<Engine::Image>().sprite = Sprites::HUD_BAR;
    menu.pauseButton = Icon(top, "Pause", Sprites::ICON_PAUSE, ButtonColor::Secondary, {0, 1}, {30, -30}, TOP_BUTTON)
                           .button;
    menu.restartButton =
        Icon(top, "Restart", Sprites::ICON_RESTART, ButtonColor::Secondary, {1, 1}, {-30, -30}, TOP_BUTTON).button;
    menu.infoButton =
        Icon(top, "Info", Sprites::ICON_INFO, ButtonColor::Secondary, {1, 1}, {-200, -30}, TOP_BUTTON).button;
    menu.topMenu = &top.GetTransform();

    Entity& bottom = UiKit::MakeBottomBar(safe, "Bottom", BOTTOM_BAR_HEIGHT);
    UiKit::IconButton rewind =
        Icon(bottom, "Rewind", Sprites::ICON_PLAY, ButtonColor::Primary, {1, 0}, {-30, 15}, REWIND_BUTTON);
    menu.rewindButton = rewind.button;
    menu.rewindImage = rewind.icon;
    menu.downMenu = &bottom.GetTransform();
    menu.menusOffset = LevelMenus::MENUS_OFFSET;
    menu.playIcon = Sprites::ICON_PLAY;
    menu.rewindIcon = Sprites::ICON_FAST_FORWARD;
    return menu;
}

Game::UI::GameEndMenu& BuildGameEnd(Entity& canvas, Game::UI::GameMenuManager& manager) {
    const SoundLibrary& sounds = SoundLibrary::Shared();
    Entity& element = MenuElement(canvas, "GameEnd");
    auto& menu = element.Add<Game::UI::GameEndMenu>();
    menu.manager = &manager;
    UiKit::MakeBackdrop(element);
    UiKit::Window window = UiKit::MakeWindow(element, "Window", {880, 1000}, " ");
    menu.windowWrapper = window.wrapper;
    menu.windowWrapperOffset = LevelMenus::WINDOW_OFFSET;

    // The banner: the pennants over the window and the stars; it shakes as a
    // whole when a star lands.
    Entity& bannerEntity = window.wrapper->CreateChild("Banner");
    bannerEntity.Add<Engine::UiRect>().Fill();
    auto& banner = bannerEntity.Add<Game::UI::GameEndBanner>();
    Engine::Image& flags = UiKit::MakeImage(bannerEntity, "Flags", Sprites::END_FLAGS, {560, 256});
    UiKit::Place(flags.GetEntity(), {0.5f, 1}, {0, 130}, {560, 256});
    banner.flags = &flags.GetTransform();
    UiKit::StarRow stars = UiKit::MakeStarRow(bannerEntity, "Stars", 3, 190, 210, true);
    UiKit::Place(*stars.entity, {0.5f, 1}, {0, -240}, {610, 224});
    banner.stars = stars.stars;
    banner.starsOffset = {{-500, 400, 0}, {0, 600, 0}, {500, 400, 0}};
    auto& title = window.title->GetEntity().Add<Localization::LocaleText>(Localization::LocaleString("game_victory"));
    banner.titleTextLocale = &title;
    banner.victoryLocaleText = Localization::LocaleString("game_victory");
    banner.defeatLocaleText = Localization::LocaleString("game_defeat");
    menu.banner = &banner;

    Entity& content = *window.content;
    menu.turnsCountText = &UiKit::MakeLabel(content, "Turns", "");
    UiKit::Place(menu.turnsCountText->GetEntity(), {0.5f, 0.5f}, {0, -20}, {600, 80});
    menu.bestCountText = &UiKit::MakeLabel(content, "Best", "");
    UiKit::Place(menu.bestCountText->GetEntity(), {0.5f, 0.5f}, {0, -100}, {600, 80});
    menu.turnsLocaleText = Localization::LocaleString("game_turns");
    menu.bestLocaleText = Localization::LocaleString("game_best");

    Entity& buttons = content.CreateChild("Buttons");
    UiKit::Place(buttons, {0.5f, 0}, {0, 20}, {700, 190});
    menu.buttonsContainer = &buttons;
    menu.restartButton =
        Icon(buttons, "EndRestart", Sprites::ICON_RESTART, ButtonColor::Secondary, {0.5f, 0.5f}, {-220, 0}).button;
    menu.homeButton = Icon(buttons, "EndHome", Sprites::ICON_HOME, ButtonColor::Secondary, {0.5f, 0.5f}, {0, 0}).button;
    menu.nextButton = Icon(buttons, "EndNext", Sprites::ICON_NEXT, ButtonColor::Primary, {0.5f, 0.5f}, {220, 0}).button;

    menu.goldVictorySound = sounds.Get(SoundLibrary::GOLD_VICTORY);
    menu.defaultVictorySound = sounds.Get(SoundLibrary::DEFAULT_VICTORY);
    menu.defeatSound = sounds.Get(SoundLibrary::DEFEAT);
    element.SetActive(false);
    return menu;
}

}  // namespace

Game::UI::GameMenuManager& LevelMenus::Build(Engine::Scene& scene, Game::DrakkarMoveable& voyage) {
    (void)voyage;
    Entity& canvas = UiKit::MakeScreenCanvas(scene, "Menus", 1);
    auto& manager = canvas.Add<Game::UI::GameMenuManager>();
    manager.menus[Game::UI::GameMenuName::Main] = &BuildMain(canvas, manager);
    manager.menus[Game::UI::GameMenuName::Pause] = &PauseWindow::Build(canvas, manager);
    manager.menus[Game::UI::GameMenuName::Tutor] = &TutorWindow::Build(canvas, manager);
    manager.menus[Game::UI::GameMenuName::GameEnd] = &BuildGameEnd(canvas, manager);
    return manager;
}

}  // namespace Orvik::Scenes
