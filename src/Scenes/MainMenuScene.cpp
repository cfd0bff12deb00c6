#include "Scenes/MainMenuScene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Inputs/MenuKeys.h"
#include "Levels/LevelStorageConfig.h"
#include "Localization/LocaleConfig.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Menus/AudioChecker.h"
#include "Menus/CheatMenu.h"
#include "Menus/CreditsMenu.h"
#include "Menus/LanguageButton.h"
#include "Menus/MainMenu.h"
#include "Menus/MenuManager.h"
#include "Menus/PlayButton.h"
#include "Menus/SettingsMenu.h"
#include "Menus/StudioLogo.h"
#include "Menus/VersionText.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Menus/LevelsMap.h"
#include "Menus/MapScrolling.h"
#include "Scenes/LevelMapBuilder.h"
#include "Scenes/MapScenery.h"
#include "Scenes/UiKit.h"
#include "engine/App.h"
#include "engine/Backdrop.h"
#include "engine/Entity.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Art::UiStyle;
using Engine::Entity;
using Engine::Vec2;
using Engine::Vec3;
using UiKit::ButtonColor;

// Deep enough that white texts on them read at 4.5 : 1 at least, with the
// sea darker than the sky so the horizon still shows.
constexpr Engine::Color SKY = Engine::Color::Hex(0x3474AD);
constexpr Engine::Color SEA = Engine::Color::Hex(0x1F5A85);
constexpr Engine::Color PALE = Engine::Color::Hex(0xE4F1FA);
constexpr Vec3 WINDOW_OFFSET{0, MainMenuScene::WINDOW_OFFSET_Y, 0};
constexpr float MARGIN = UiKit::SAFE_MARGIN;
constexpr float TITLE_SIZE = 52;

// The scene's texts are localized; the builder cannot ask the localization
// service (it would bring up the application root in the middle of a build),
// so it reads the table itself where it needs a text's size.
class Texts {
public:
    Texts() : table(Localization::LocaleConfig::LoadConfig()) {}

    // The widest translation of `key`, for sizing what holds it; the key itself without a table.
    std::string Widest(const std::string& key) const {
        std::string widest;
        if (table) {
            if (auto entry = table->localeDictionary.find(key); entry != table->localeDictionary.end())
                for (const auto& [language, text] : entry->second.Texts())
                    if (Engine::ApproximateTextSize(1, text).x > Engine::ApproximateTextSize(1, widest).x)
                        widest = text;
        }
        return widest.empty() ? key : widest;
    }

private:
    std::optional<Localization::LocaleConfig> table;
};

// Makes `text` show `key` in the current language.
Engine::Text& Localize(Engine::Text& text, const std::string& key) {
    text.GetEntity().Add<Localization::LocaleText>(Localization::LocaleString(key));
    return text;
}

Engine::Text& LocalizedLabel(Entity& parent, std::string name, const std::string& key,
                             const UiKit::LabelStyle& style) {
    return Localize(UiKit::MakeLabel(parent, std::move(name), "", style), key);
}

UiKit::LabelStyle Style(float size, Engine::Color color, Vec2 box) {
    UiKit::LabelStyle style;
    style.size = size;
    style.color = color;
    style.box = box;
    return style;
}

// A button with a localized caption; `textSize` 0 keeps the kit's size for the button's height.
UiKit::TextButton TextButton(Entity& parent, std::string name, const std::string& key, ButtonColor color,
                             Vec2 anchor, Vec2 offset, Vec2 size, float textSize = 0) {
    UiKit::TextButton made = UiKit::MakeTextButton(parent, std::move(name), "", color, size);
    UiKit::Place(*made.entity, anchor, offset, size);
    if (textSize > 0) made.label->size = textSize;
    Localize(*made.label, key);
    return made;
}

// A round button with an icon and, under it, its caption.
UiKit::IconButton CaptionedIcon(Entity& parent, std::string name, const char* icon, const std::string& key,
                                Vec2 anchor, Vec2 offset) {
    constexpr float SIZE = 160;
    UiKit::IconButton made = UiKit::MakeIconButton(parent, std::move(name), icon, ButtonColor::Secondary, SIZE);
    UiKit::Place(*made.entity, anchor, offset, {SIZE, SIZE});
    Engine::Text& caption = LocalizedLabel(*made.entity, "Caption", key, Style(40, PALE, {300, 50}));
    UiKit::Place(caption.GetEntity(), {0.5f, 0}, {0, -52}, {300, 50});
    return made;
}

// A window menu's root over the whole screen (hidden until opened): a dim
// backdrop and the window, titled with `titleKey`.
UiKit::Window WindowMenu(Entity& menus, std::string name, Vec2 size, const std::string& titleKey,
                         const Texts& texts) {
    Entity& root = menus.CreateChild(std::move(name));
    root.Add<Engine::UiRect>().Fill();
    root.SetActive(false);
    UiKit::MakeBackdrop(root);
    UiKit::Window window = UiKit::MakeWindow(root, "Window", size, texts.Widest(titleKey));
    // A little smaller than the plaque is sized for: real fonts run wider
    // than the estimate the plaque is measured with.
    window.title->size = TITLE_SIZE;
    Localize(*window.title, titleKey);
    return window;
}

// One row of the settings window on a lighter inset: an icon, the caption
// and, on the right, whatever the row controls. The caption takes the row's
// width left of that control.
constexpr float CAPTION_BESIDE_BUTTON = 275;
constexpr float CAPTION_BESIDE_TOGGLE = 370;
Entity& SettingsRow(Entity& content, std::string name, const char* icon, const std::string& key, float y,
                    float captionWidth = CAPTION_BESIDE_BUTTON) {
    Engine::Image& inset = UiKit::MakeImage(content, std::move(name), Sprites::WINDOW_INSET, {700, 150});
    UiKit::Place(inset.GetEntity(), {0.5f, 0.5f}, {0, y}, {700, 150});
    Engine::Image& picture = UiKit::MakeImage(inset.GetEntity(), "Icon", icon, {100, 100});
    picture.color = UiStyle::INK;
    UiKit::Place(picture.GetEntity(), {0, 0.5f}, {30, 0}, {100, 100});
    UiKit::LabelStyle style = Style(48, UiStyle::INK, {captionWidth, 80});
    style.alignment.horizontal = Engine::HorizontalAlign::Left;
    UiKit::Place(LocalizedLabel(inset.GetEntity(), "Caption", key, style).GetEntity(), {0, 0.5f}, {150, 0},
                 {captionWidth, 80});
    return inset.GetEntity();
}

// A switch's row; its icon is crossed out while the switch is off.
Menus::AudioChecker& ToggleRow(Entity& content, const std::string& name, const char* icon, const char* offIcon,
                               const std::string& key, float y) {
    Entity& row = SettingsRow(content, name + "Row", icon, key, y, CAPTION_BESIDE_TOGGLE);
    UiKit::Toggle toggle = UiKit::MakeToggle(row, name);
    UiKit::Place(*toggle.entity, {1, 0.5f}, {-40, 0}, {112, 112});
    auto& checker = toggle.entity->Add<Menus::AudioChecker>();
    checker.tick = toggle.tick;
    checker.icon = row.FindChild("Icon")->Get<Engine::Image>();
    checker.onIcon = icon;
    checker.offIcon = offIcon;
    return checker;
}

Menus::SettingsMenu& BuildSettings(Entity& menus, const Texts& texts) {
    UiKit::Window window = WindowMenu(menus, "Settings", {900, 1510}, "settings_title", texts);
    Entity& content = *window.content;
    auto& menu = window.wrapper->Parent()->Add<Menus::SettingsMenu>();
    menu.windowWrapper = window.wrapper;
    menu.windowWrapperOffset = WINDOW_OFFSET;
    menu.musicChecker = &ToggleRow(content, "Music", Sprites::ICON_MUSIC, Sprites::ICON_MUSIC_OFF, "settings_music", 505);
    menu.soundChecker = &ToggleRow(content, "Sound", Sprites::ICON_SOUND, Sprites::ICON_SOUND_OFF, "settings_sound", 335);
    menu.analyticsChecker = &ToggleRow(content, "Analytics", Sprites::ICON_INFO, Sprites::ICON_INFO_OFF,
                                       "settings_analytics", 165);
    Entity& languageRow = SettingsRow(content, "LanguageRow", Sprites::ICON_LANGUAGE, "settings_language", -5);
    UiKit::TextButton language = TextButton(languageRow, "Language", "settings_language_name", ButtonColor::Secondary,
                                            {1, 0.5f}, {-24, 0}, {250, 104}, 40);
    language.entity->Add<Menus::LanguageButton>();
    Entity& textSizeRow = SettingsRow(content, "TextSizeRow", Sprites::ICON_TEXT_SIZE, "settings_text_size", -175);
    UiKit::TextButton textSize = TextButton(textSizeRow, "TextSize", "settings_text_normal", ButtonColor::Secondary,
                                            {1, 0.5f}, {-24, 0}, {250, 104}, 40);
    menu.textSizeButton = textSize.button;
    menu.textSizeLabel = textSize.label->GetEntity().Get<Localization::LocaleText>();
    // The motion icon is never crossed out: the switch's tick says it is on.
    menu.motionChecker = &ToggleRow(content, "Motion", Sprites::ICON_MOTION, Sprites::ICON_MOTION,
                                    "settings_reduced_motion", -345);
    menu.backButton =
        TextButton(content, "Back", "menu_back", ButtonColor::Primary, {0.5f, 0}, {0, 10}, {420, 150}).button;
    return menu;
}

Menus::CreditsMenu& BuildCredits(Entity& menus, const Texts& texts) {
    UiKit::Window window = WindowMenu(menus, "Credits", {900, 1240}, "credits_title", texts);
    Entity& content = *window.content;
    const struct {
        const char* name;
        const char* key;
        float size;
        float y;
        float height;
    } lines[] = {
        {"Game", "credits_game", 110, 400, 130},
        {"LibrariesTitle", "credits_libraries", 36, 270, 60},
        // One library per line.
        {"Libraries", "credits_libraries_list", 40, 60, 320},
        {"Thanks", "credits_thanks", 48, -170, 70},
    };
    for (const auto& line : lines) {
        Engine::Text& text = LocalizedLabel(content, line.name, line.key, Style(line.size, UiStyle::INK, {760, line.height}));
        UiKit::Place(text.GetEntity(), {0.5f, 0.5f}, {0, line.y}, {760, line.height});
    }
    auto& menu = window.wrapper->Parent()->Add<Menus::CreditsMenu>();
    menu.windowWrapper = window.wrapper;
    menu.windowWrapperOffset = WINDOW_OFFSET;
    menu.backButton =
        TextButton(content, "Back", "menu_back", ButtonColor::Primary, {0.5f, 0}, {0, 10}, {420, 150}).button;
    return menu;
}

Menus::CheatMenu& BuildDevelop(Entity& menus, const Texts& texts) {
    UiKit::Window window = WindowMenu(menus, "Develop", {860, 900}, "cheat_title", texts);
    Entity& content = *window.content;
    auto& menu = window.wrapper->Parent()->Add<Menus::CheatMenu>();
    Engine::Text& group = UiKit::MakeLabel(content, "Group", "Group: ", Style(60, UiStyle::INK, {600, 80}));
    UiKit::Place(group.GetEntity(), {0.5f, 0.5f}, {0, 250}, {600, 80});
    menu.groupText = &group;

    // The developer menu's handlers are bound to its buttons here, as scene data.
    TextButton(content, "ClearData", "cheat_clear_data", ButtonColor::Secondary, {0.5f, 0.5f}, {0, 90}, {680, 140}, 50)
        .button->Clicked.Subscribe([&menu] { menu.AskClearData(); });
    TextButton(content, "OpenAllLevels", "cheat_open_levels", ButtonColor::Secondary, {0.5f, 0.5f}, {0, -70},
               {680, 140}, 50)
        .button->Clicked.Subscribe([&menu] { menu.OpenAllLevels(); });
    menu.backButton = TextButton(content, "Back", "menu_back", ButtonColor::Primary, {0.5f, 0}, {0, 10}, {420, 150}).button;
    menu.backButton->Clicked.Subscribe([&menu] { menu.Back(); });

    // The question takes the whole window, over the buttons, and the taps
    // meant for them.
    Entity& asked = content.CreateChild("ClearQuestion");
    asked.Add<Engine::UiRect>().Fill();
    Engine::Image& paper = asked.Add<Engine::Image>();
    paper.color = UiStyle::PARCHMENT;
    paper.raycastTarget = true;
    Engine::Image& inset = UiKit::MakeImage(asked, "Inset", Sprites::WINDOW_INSET, {740, 330});
    UiKit::Place(inset.GetEntity(), {0.5f, 1}, {0, -50}, {740, 330});
    Engine::Text& ask = LocalizedLabel(inset.GetEntity(), "Question", "cheat_clear_question",
                                       Style(44, UiStyle::INK, {700, 280}));
    UiKit::Place(ask.GetEntity(), {0.5f, 0.5f}, {0, 0}, {700, 280});
    // Keeping is the primary answer: the one a hasty Enter gives.
    UiKit::TextButton yes = TextButton(asked, "ClearYes", "cheat_clear_yes", ButtonColor::Secondary, {0.5f, 0},
                                       {-180, 40}, {320, 140}, 50);
    UiKit::TextButton no =
        TextButton(asked, "ClearNo", "cheat_clear_no", ButtonColor::Primary, {0.5f, 0}, {180, 40}, {320, 140}, 50);
    yes.button->Clicked.Subscribe([&menu] { menu.AnswerClearData(true); });
    no.button->Clicked.Subscribe([&menu] { menu.AnswerClearData(false); });
    asked.SetActive(false);
    menu.clearQuestion = &asked;
    menu.clearYesButton = yes.button;
    menu.clearNoButton = no.button;
    return menu;
}

Menus::MainMenu& BuildMain(Entity& menus, Menus::StudioLogo*& logo, Entity& scenery) {
    Entity& root = menus.CreateChild("MainMenu");
    root.Add<Engine::UiRect>().Fill();
    root.SetActive(false);

    Menus::LevelsMap& map = LevelMapBuilder::Build(root, Levels::LevelStorageConfig::LoadConfig());
    scenery.Get<ScrollsWith>()->target = map.mapScroll->mapScroll;

    auto& menu = root.Add<Menus::MainMenu>();
    UiKit::TextButton play =
        TextButton(root, "Play", "menu_play", ButtonColor::Primary, {0.5f, 0}, {0, 300}, {520, 170});
    play.entity->Add<Menus::PlayButton>();
    menu.playButton = play.button;
    menu.settingsButton = CaptionedIcon(root, "SettingsButton", Sprites::ICON_SETTINGS, "menu_settings", {0, 0},
                                        {MARGIN + 50, MARGIN + 80})
                              .button;
    menu.creditsButton = CaptionedIcon(root, "CreditsButton", Sprites::ICON_INFO, "menu_credits", {1, 0},
                                       {-(MARGIN + 50), MARGIN + 80})
                             .button;

    Engine::Image& studio = UiKit::MakeImage(root, "StudioLogo", Sprites::STUDIO_LOGO, {180, 180});
    studio.raycastTarget = true;  // it takes the taps that open the developer menu
    // A button without listeners beside the logo's own handler, so that a
    // script can press the logo by name like any other control.
    studio.GetEntity().Add<Engine::Button>();
    UiKit::Place(studio.GetEntity(), {0, 1}, {MARGIN + 24, -(MARGIN + 24)}, {180, 180});
    logo = &studio.GetEntity().Add<Menus::StudioLogo>();
    return menu;
}

// The game's name between its art: the longship on the hex sea at its left,
// the castle at its right. Both end above the map's top, so a location's name
// scrolling by along the map's top never runs over them, and the title
// itself stands on the plain sky.
void BuildTitle(Entity& canvas) {
    const struct {
        const char* sprite;
        Vec2 at;  // the picture's top middle, from the top edge's middle
    } pieces[] = {
        {Sprites::TITLE_SHIP, {-385, -265}},
        {Sprites::TITLE_CASTLE, {385, -265}},
    };
    // Four fifths of the pictures' own size: beside the title, clear of its
    // letters, and inside a portrait phone's width.
    constexpr Vec2 PICTURE{304, 240};
    for (const auto& piece : pieces) {
        Engine::Image& image = UiKit::MakeImage(canvas, piece.sprite, piece.sprite, PICTURE);
        UiKit::Place(image.GetEntity(), {0.5f, 1}, piece.at, PICTURE);
    }
    Engine::Text& title = LocalizedLabel(canvas, "Title", "credits_game", Style(160, Engine::Color::White(), {800, 200}));
    UiKit::Place(title.GetEntity(), {0.5f, 1}, {0, -300}, {800, 200});
}

// Sky over the sea with each location's scenery, the game's name and the
// version: what stays behind every menu.
Entity& BuildBackdrop(Entity& canvas) {
    Entity& sky = canvas.CreateChild("Background");
    sky.Add<Engine::UiRect>().Fill();
    // The map is dragged over the background: it must not count as UI.
    Engine::Image& skyImage = sky.Add<Engine::Image>();
    skyImage.color = SKY;
    skyImage.raycastTarget = false;
    Entity& sea = sky.CreateChild("Sea");
    auto& seaRect = sea.Add<Engine::UiRect>();
    seaRect.anchorMin = {0, 0};
    seaRect.anchorMax = {1, MapScenery::HORIZON};
    seaRect.size = {0, 0};
    Engine::Image& seaImage = sea.Add<Engine::Image>();
    seaImage.color = SEA;
    seaImage.raycastTarget = false;
    Entity& scenery = MapScenery::Build(sky, Levels::LevelStorageConfig::LoadConfig());
    BuildTitle(canvas);

    Engine::Text& version = UiKit::MakeLabel(canvas, "Version", "", Style(34, PALE, {400, 50}));
    UiKit::Place(version.GetEntity(), {0.5f, 0}, {0, MARGIN + 10}, {400, 50});
    version.GetEntity().Add<Menus::VersionText>();
    return scenery;
}

}  // namespace

void MainMenuScene::Build(Engine::Scene& scene) {
    const Texts texts;
    // The sky's colour also behind the menus, and through the scene change.
    scene.CreateEntity("Backdrop").Add<Engine::Backdrop>(SKY);
    Entity& canvas = UiKit::MakeScreenCanvas(scene, "MenuCanvas");
    Entity& scenery = BuildBackdrop(canvas);

    Entity& menus = canvas.CreateChild("Menus");
    menus.Add<Engine::UiRect>().Fill();
    Menus::StudioLogo* logo = nullptr;
    Menus::MainMenu& main = BuildMain(menus, logo, scenery);
    Menus::SettingsMenu& settings = BuildSettings(menus, texts);
    Menus::CreditsMenu& credits = BuildCredits(menus, texts);
    Menus::CheatMenu& develop = BuildDevelop(menus, texts);

    // Created after the menus, so that every menu is set up when the manager
    // opens the first one.
    auto& manager = scene.CreateEntity("MenuManager").Add<Menus::MenuManager>();
    manager.startMenu = Menus::MenuName::MainMenu;
    manager.menus.Set(Menus::MenuName::MainMenu, main);
    manager.menus.Set(Menus::MenuName::Settings, settings);
    manager.menus.Set(Menus::MenuName::Credits, credits);
    manager.menus.Set(Menus::MenuName::Develop, develop);
    for (Menus::BaseMenu* menu : {static_cast<Menus::BaseMenu*>(&main), static_cast<Menus::BaseMenu*>(&settings),
                                  static_cast<Menus::BaseMenu*>(&credits), static_cast<Menus::BaseMenu*>(&develop)})
        menu->manager = &manager;
    logo->manager = &manager;

    auto& keys = scene.CreateEntity("MenuKeys").Add<Inputs::MenuKeys>();
    keys.current = [&manager] {
        const auto& stack = manager.MenusStack();
        return stack.empty() ? Inputs::KeyTargets{} : stack.back()->Keys();
    };
    // Back at the main menu leaves the level map, and with it the game.
    keys.backAtRoot = [] { Engine::App::RequestQuit(); };
}

}  // namespace Orvik::Scenes
