#include "Scenes/LevelMenus.h"

#include <algorithm>
#include <string>

#include "Game/UI/FPSCounterUI.h"
#include "Game/UI/GameEndBanner.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/HintMarker.h"
#include "Game/UI/MainGameMenu.h"
#include "Game/UI/MoveCounterUI.h"
#include "Game/UI/PauseGameMenu.h"
#include "Game/UI/TurnsCounterUI.h"
#include "Game/UI/TutorGameMenu.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/InLevelWindow.h"
#include "Scenes/NoticePlacement.h"
#include "Scenes/PauseWindow.h"
#include "Scenes/ShownAlong.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/TextBacking.h"
#include "Scenes/TutorWindow.h"
#include "Scenes/UiKit.h"
#include "Inputs/MenuKeys.h"
#include "engine/Entity.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Art::UiStyle;
using Engine::Color;
using Engine::Entity;
using Engine::Vec2;
using UiKit::ButtonColor;

constexpr float TOP_BAR_HEIGHT = 420;
constexpr float BOTTOM_BAR_HEIGHT = 240;
// The room kept between the board and the bars or the screen's sides.
constexpr float BOARD_MARGIN = 24;
constexpr float TOP_BUTTON = 150;
constexpr float REWIND_BUTTON = 210;
// Undo and hint stand on the bottom bar's left, as the rewind button on its
// right, level with its middle; the notice line stands over the bar.
constexpr float AID_BUTTON = 150;
constexpr float AID_SPACING = 20;
constexpr float AID_Y = 45;
constexpr Vec2 NOTICE_BOX{960, 140};
constexpr float NOTICE_GAP = 16;
// In the bar, the notice's middle is level with the buttons' and it keeps
// this far from them.
constexpr float NOTICE_IN_BAR_Y = AID_Y + AID_BUTTON * 0.5f;
constexpr float NOTICE_CLEARANCE = 30;
constexpr float AIDS_WIDTH = 30 + 2 * AID_BUTTON + AID_SPACING;  // from the bar's left edge
constexpr float REWIND_WIDTH = 30 + REWIND_BUTTON;                // from its right edge
constexpr float NOTICE_SIZE = 40;
// The hint's ring over a tile (sized to the tile as it is shown), and its
// count on a dark disc at the ring's upper right.
constexpr Vec2 HINT_RING_BOX{230, 230};
constexpr Vec2 HINT_COUNT_MIN{0.68f, 0.66f};  // the disc's corners, as fractions of the ring's box
constexpr Vec2 HINT_COUNT_MAX{1.04f, 1.02f};

// The top bar's counters, in rows between the buttons: the location's name
// over the level and the turns, then the two turn bars, then the star
// panels. Heights are from the bar's top edge down.
constexpr float LOCATION_TOP = 26;
constexpr Vec2 LOCATION_BOX{440, 50};  // clear of the pause and info buttons on a phone
constexpr float LOCATION_SIZE = 38;
constexpr float CAPTION_TOP = 90;
constexpr float CAPTION_HEIGHT = 50;
constexpr float NUMBER_TOP = 136;
constexpr float NUMBER_HEIGHT = 90;
constexpr float LEVEL_X = -190;  // the level's block, from the bar's middle
constexpr float TURNS_X = 50;    // the turns' block
constexpr float LOCATION_X = (LEVEL_X + TURNS_X) * 0.5f;  // over both blocks
constexpr float BLOCK_WIDTH = 220;
constexpr float BARS_TOP = 250;
constexpr Vec2 TURN_BAR{330, 50};
constexpr float TURN_BAR_X = 175;  // each bar's middle, either side of the bar's middle
constexpr float PANELS_TOP = 322;
constexpr Vec2 STAR_PANEL{200, 88};
constexpr float STAR_PANEL_SPACING = 230;
constexpr float PANEL_STAR = 50;
constexpr float PANEL_STAR_SPACING = 46;
constexpr Color MID_BAR_COLOR = Color::Hex(0xB8C4D0);

// The countdown: big white figures on a dark disc a little below the
// screen's middle, where the board's lower rows are; and the frame-rate readout in the bottom-left corner.
constexpr float COUNTDOWN_SIZE = 170;
constexpr Vec2 COUNTDOWN_BOX{250, 250};
constexpr Vec2 COUNTDOWN_AT{0, -380};
constexpr float FRAME_RATE_SIZE = 34;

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

// A small caption over a number, centred at `x` from the top bar's middle.
Engine::Text& CaptionedNumber(Entity& top, const char* name, const char* captionKey, float x) {
    UiKit::LabelStyle caption;
    caption.size = 40;
    caption.color = UiStyle::PARCHMENT;
    caption.box = {BLOCK_WIDTH, CAPTION_HEIGHT};
    Engine::Text& label = UiKit::MakeLabel(top, std::string(name) + "Caption", "", caption);
    UiKit::Place(label.GetEntity(), {0.5f, 1}, {x, -CAPTION_TOP}, caption.box);
    label.GetEntity().Add<Localization::LocaleText>(Localization::LocaleString(captionKey)).UpdateTextEditor();

    UiKit::LabelStyle number;
    number.size = 76;
    number.color = Color::White();
    number.box = {BLOCK_WIDTH, NUMBER_HEIGHT};
    Engine::Text& value = UiKit::MakeLabel(top, name, "", number);
    UiKit::Place(value.GetEntity(), {0.5f, 1}, {x, -NUMBER_TOP}, number.box);
    return value;
}

// The turns, the level, the two bars and the three star panels on the top
// bar. The panel of two stars starts highlighted, as the counter's starting
// index says; the first count moves the highlight where it belongs.
void BuildTurnsCounter(Entity& top) {
    auto& counter = top.Add<Game::TurnsCounterUI>();
    counter.levelText = &CaptionedNumber(top, "Level", "game_level", LEVEL_X);
    counter.turnsText = &CaptionedNumber(top, "Turns", "game_turns", TURNS_X);

    UiKit::LabelStyle name;
    name.size = LOCATION_SIZE;
    name.color = UiStyle::GOLD_LIGHT;
    name.box = LOCATION_BOX;
    Engine::Text& location = UiKit::MakeLabel(top, "Location", "", name);
    UiKit::Place(location.GetEntity(), {0.5f, 1}, {LOCATION_X, -LOCATION_TOP}, LOCATION_BOX);
    // Switched on by the counter once it knows the location.
    counter.locationText = &location.GetEntity().Add<Localization::LocaleText>();
    location.GetEntity().SetActive(false);

    UiKit::Bar high = UiKit::MakeBar(top, "HighBar", TURN_BAR, UiStyle::GOLD);
    UiKit::Place(*high.entity, {0.5f, 1}, {-TURN_BAR_X, -BARS_TOP}, TURN_BAR);
    UiKit::Bar mid = UiKit::MakeBar(top, "MidBar", TURN_BAR, MID_BAR_COLOR);
    UiKit::Place(*mid.entity, {0.5f, 1}, {TURN_BAR_X, -BARS_TOP}, TURN_BAR);
    counter.highBar = high.fill;
    counter.midBar = mid.fill;

    for (int i = 0; i < Game::TurnsCounterUI::PANEL_COUNT; ++i) {
        Entity& panel = top.CreateChild("StarPanel" + std::to_string(i));
        // Pivot in the middle, so a highlighted panel grows about its centre.
        const float x = STAR_PANEL_SPACING * static_cast<float>(i - 1);
        UiKit::Place(panel, {0.5f, 1}, {x, -PANELS_TOP - STAR_PANEL.y * 0.5f}, STAR_PANEL).pivot = {0.5f, 0.5f};
        auto& image = panel.Add<Engine::Image>();
        image.raycastTarget = false;
        const bool highlighted = i == 1;
        image.sprite = highlighted ? Sprites::STAR_PANEL_HIGHLIGHT : Sprites::STAR_PANEL;
        if (highlighted) panel.GetTransform().SetLocalScale(Engine::Vec3::One() * Game::TurnsCounterUI::HIGHLIGHT_SCALE);
        UiKit::MakeStarRow(panel, "Stars", Game::TurnsCounterUI::PANEL_COUNT - i, PANEL_STAR, PANEL_STAR_SPACING);
        counter.starPanelsImage.push_back(&image);
        counter.starPanels.push_back(&panel);
    }
    counter.normalPanel = Sprites::STAR_PANEL;
    counter.highlightPanel = Sprites::STAR_PANEL_HIGHLIGHT;
}

// The countdown and the frame-rate readout, on a canvas under the menus': a
// window over the board covers them, and no menu switches them off.
void BuildCounters(Engine::Scene& scene, Game::DrakkarMoveable& voyage) {
    Entity& canvas = UiKit::MakeScreenCanvas(scene, "Counters", 0);
    Entity& safe = UiKit::MakeArea(canvas, "Safe");

    // The figures on their disc, one entity: the disc first, so it is drawn
    // under them, and the pulse scales both together.
    Entity& number = safe.CreateChild("Countdown");
    UiKit::Place(number, {0.5f, 0.5f}, COUNTDOWN_AT, COUNTDOWN_BOX);
    auto& disc = number.Add<Engine::Image>();
    disc.sprite = Sprites::COUNTDOWN_BACKING;
    disc.raycastTarget = false;
    auto& countdown = number.Add<Engine::Text>();
    countdown.size = COUNTDOWN_SIZE;
    countdown.color = Color::White();
    auto& moveCounter = number.Add<Game::MoveCounterUI>();
    moveCounter.countText = &countdown;
    moveCounter.drakkarMove = &voyage;
    auto& backing = number.Add<TextBacking>();
    backing.backing = &disc;
    backing.text = &countdown;

    UiKit::LabelStyle small;
    small.size = FRAME_RATE_SIZE;
    small.color = Color(1, 1, 1, 0.75f);
    small.alignment.horizontal = Engine::HorizontalAlign::Left;
    small.box = {120, 50};
    Engine::Text& rate = UiKit::MakeLabel(safe, "FrameRate", "", small);
    UiKit::Place(rate.GetEntity(), {0, 0}, {0, 0}, small.box);
    rate.GetEntity().Add<Game::FPSCounterUI>();
    rate.GetEntity().SetActive(LevelMenus::SHOW_FRAME_RATE);
}

// The gold ring and the taps left, over the hinted tile, on a canvas of
// their own drawn under the world's banners (a banner on the tile or its
// neighbours stays readable) and under the bars.
Game::UI::HintMarker& BuildHintMarker(Entity& canvas) {
    canvas.Get<Engine::UiCanvas>()->underWorld = true;
    Entity& mark = canvas.CreateChild("HintMark");
    UiKit::Place(mark, {0, 0}, {0, 0}, HINT_RING_BOX).pivot = {0.5f, 0.5f};
    auto& ring = mark.Add<Engine::Image>();
    ring.sprite = Sprites::HINT_RING;
    ring.raycastTarget = false;
    // The disc and its figures grow with the ring (the marker sizes the text).
    Engine::Image& disc = UiKit::MakeImage(mark, "Count", Sprites::COUNTDOWN_BACKING, {0, 0});
    Engine::UiRect& discRect = *disc.GetEntity().Get<Engine::UiRect>();
    discRect.anchorMin = HINT_COUNT_MIN;
    discRect.anchorMax = HINT_COUNT_MAX;
    discRect.size = {0, 0};
    UiKit::LabelStyle count;
    count.color = Color::White();
    Engine::Text& taps = UiKit::MakeLabel(disc.GetEntity(), "Taps", "", count);
    taps.GetEntity().Get<Engine::UiRect>()->Fill();
    auto& marker = mark.Add<Game::UI::HintMarker>();
    marker.canvas = canvas.Get<Engine::UiCanvas>();
    marker.countText = &taps;
    return marker;
}

// The notice line on a strip of the bar's own backing, in the bar or over
// it as the screen's shape allows.
Engine::Text& BuildNotice(Entity& bottom) {
    Entity& notice = bottom.CreateChild("Notice");
    Engine::UiRect& rect = UiKit::Place(notice, {0.5f, 1}, {0, 0}, NOTICE_BOX);
    bottom.Add<NoticePlacement>().notice = &rect;
    auto& backing = notice.Add<Engine::Image>();
    backing.sprite = Sprites::HUD_BAR;
    backing.raycastTarget = false;
    UiKit::LabelStyle line;
    line.size = NOTICE_SIZE;
    line.color = Color::White();
    line.box = NOTICE_BOX;
    Engine::Text& text = UiKit::MakeLabel(notice, "Text", "", line);
    return text;
}

Game::UI::MainGameMenu& BuildMain(Entity& canvas, Entity& hintCanvas, Game::UI::GameMenuManager& manager) {
    Entity& element = MenuElement(canvas, "Main");
    auto& menu = element.Add<Game::UI::MainGameMenu>();
    menu.manager = &manager;
    menu.hintMarker = &BuildHintMarker(hintCanvas);
    element.Add<ShownAlong>().follower = &hintCanvas;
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
    BuildTurnsCounter(top);

    Entity& bottom = UiKit::MakeBottomBar(safe, "Bottom", BOTTOM_BAR_HEIGHT);
    UiKit::IconButton rewind =
        Icon(bottom, "Rewind", Sprites::ICON_PLAY, ButtonColor::Primary, {1, 0}, {-30, 15}, REWIND_BUTTON);
    menu.rewindButton = rewind.button;
    menu.rewindImage = rewind.icon;
    menu.undoButton =
        Icon(bottom, "Undo", Sprites::ICON_UNDO, ButtonColor::Secondary, {0, 0}, {30, AID_Y}, AID_BUTTON).button;
    menu.hintButton = Icon(bottom, "Hint", Sprites::ICON_HINT, ButtonColor::Secondary, {0, 0},
                           {30 + AID_BUTTON + AID_SPACING, AID_Y}, AID_BUTTON)
                          .button;
    menu.noticeText = &BuildNotice(bottom);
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
    // The plaque shows the victory or the defeat: sized for the wider.
    UiKit::Window window =
        UiKit::MakeWindow(element, "Window", {880, 1000}, InLevelWindow::Widest({"game_victory", "game_defeat"}));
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
    banner.starsRow = stars.entity;
    banner.starsOffset = {{-500, 400, 0}, {0, 600, 0}, {500, 400, 0}};
    auto& title = window.title->GetEntity().Add<Localization::LocaleText>(Localization::LocaleString("game_victory"));
    banner.titleTextLocale = &title;
    banner.victoryLocaleText = Localization::LocaleString("game_victory");
    banner.defeatLocaleText = Localization::LocaleString("game_defeat");
    menu.banner = &banner;

    // After a defeat its reason stands where a win shows its stars.
    UiKit::LabelStyle reasonStyle;
    reasonStyle.size = 50;
    reasonStyle.box = {780, 200};
    menu.reasonText = &UiKit::MakeLabel(bannerEntity, "Reason", "", reasonStyle);
    UiKit::Place(menu.reasonText->GetEntity(), {0.5f, 1}, {0, -250}, reasonStyle.box);
    menu.reasonText->GetEntity().SetActive(false);
    menu.strandedLocaleText = Localization::LocaleString("game_defeat_stranded");
    menu.powerLocaleText = Localization::LocaleString("game_defeat_power");
    menu.castleLocaleText = Localization::LocaleString("game_defeat_castle");
    menu.lastLevelLocaleText = Localization::LocaleString("game_last_level");
    // Under the window, on a dark plate of its own (the plate first, so it
    // is drawn under its lines).
    Entity& lastLevel = window.wrapper->CreateChild("LastLevel");
    UiKit::Place(lastLevel, {0.5f, 0}, {0, -40}, {900, 170}).pivot = {0.5f, 1};
    auto& lastPlate = lastLevel.Add<Engine::Image>();
    lastPlate.sprite = Sprites::HUD_BAR;
    lastPlate.raycastTarget = false;
    auto& lastLine = lastLevel.Add<Engine::Text>();
    lastLine.size = 48;
    lastLine.color = Color::White();
    menu.lastLevelText = &lastLine;
    lastLevel.SetActive(false);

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

Engine::Box2 LevelMenus::BoardArea(Engine::Vec2i screen) {
    // The bars hang from the safe area's edges of a canvas scaled from the
    // reference screen, as MakeScreenCanvas and MakeArea lay them out; the
    // board may reach past the bars' ends, toward the screen's sides.
    Engine::UiCanvas canvas;
    const float scale = canvas.ScaleFor(screen);
    const float side = BOARD_MARGIN * scale;
    const float notice = NoticeInBar(screen) ? 0.0f : NOTICE_GAP + NOTICE_BOX.y;
    const float bottom = (UiKit::SAFE_MARGIN + BOTTOM_BAR_HEIGHT + notice + BOARD_MARGIN) * scale;
    const float top = (UiKit::SAFE_MARGIN + TOP_BAR_HEIGHT + BOARD_MARGIN) * scale;
    return {{side, bottom}, {static_cast<float>(screen.x) - side, static_cast<float>(screen.y) - top}};
}

bool LevelMenus::NoticeInBar(Engine::Vec2i screen) {
    Engine::UiCanvas canvas;
    const float barWidth = canvas.SizeFor(screen).x - 2 * UiKit::SAFE_MARGIN;
    // Centred, it must clear the wider of the two button groups.
    const float side = std::max(AIDS_WIDTH, REWIND_WIDTH) + NOTICE_CLEARANCE;
    return barWidth >= NOTICE_BOX.x + 2 * side;
}

void LevelMenus::PlaceNotice(Engine::UiRect& notice, Engine::Vec2i screen) {
    notice.size = NOTICE_BOX;
    if (NoticeInBar(screen)) {
        notice.AnchorAt({0.5f, 0});
        notice.pivot = {0.5f, 0.5f};
        notice.anchoredPosition = {0, NOTICE_IN_BAR_Y};
    } else {
        notice.AnchorAt({0.5f, 1});
        notice.pivot = {0.5f, 0};
        notice.anchoredPosition = {0, NOTICE_GAP};
    }
}

Game::UI::GameMenuManager& LevelMenus::Build(Engine::Scene& scene, Game::DrakkarMoveable& voyage) {
    BuildCounters(scene, voyage);
    Entity& hintCanvas = UiKit::MakeScreenCanvas(scene, "Hint", 0);
    Entity& canvas = UiKit::MakeScreenCanvas(scene, "Menus", 1);
    auto& manager = canvas.Add<Game::UI::GameMenuManager>();
    manager.menus[Game::UI::GameMenuName::Main] = &BuildMain(canvas, hintCanvas, manager);
    manager.menus[Game::UI::GameMenuName::Pause] = &PauseWindow::Build(canvas, manager);
    manager.menus[Game::UI::GameMenuName::Tutor] = &TutorWindow::Build(canvas, manager);
    manager.menus[Game::UI::GameMenuName::GameEnd] = &BuildGameEnd(canvas, manager);
    auto& keys = canvas.Add<Inputs::MenuKeys>();
    keys.current = [&manager] {
        const Game::UI::BaseGameMenu* menu = manager.CurrentMenu();
        return menu ? menu->Keys() : Inputs::KeyTargets{};
    };
    return manager;
}

}  // namespace Orvik::Scenes
