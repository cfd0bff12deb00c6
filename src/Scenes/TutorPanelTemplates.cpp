#include "Scenes/TutorPanelTemplates.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Game/UI/IndicatorTutorPanel.h"
#include "Game/UI/SwipeTutorPanel.h"
#include "Game/UI/TutorPanelConfig.h"
#include "Game/UI/WayChangeTutorPanel.h"
#include "Localization/LocaleText.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/UiKit.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Templates.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Engine::Entity;
using Engine::Vec2;
using Game::UI::TutorIcon;
using Game::UI::TutorPanelKind;

// The tutorial hex sprites are 192 px with the hexagon's centre 98 px up
// from the bottom (the rock under the island takes the space below): the
// point a tile turns about.
constexpr float HEX_CENTRE_Y = 98.0f / 192.0f;
// Centre to centre of neighbouring tutorial hexes, of their size: touching,
// with a thin seam between them as on the board.
constexpr float HEX_SPACING = 0.8f;

constexpr float INDICATOR_ICON_SIZE = 280;
constexpr float PLAY_BUTTON_SIZE = 300;
constexpr float PLAY_ICON_SHARE = 0.62f;
constexpr float SWIPE_HEX_SIZE = 300;
constexpr float SWIPE_HAND_SIZE = 230;
constexpr float SWIPE_ARROW_SIZE = 150;
constexpr float WAY_HEX_SIZE = 180;

// The picture across the panel's top.
Entity& MakePicture(Entity& root) { return UiKit::MakeTopBar(root, "Picture", TutorPanelTemplates::PICTURE_HEIGHT); }

// The hint under the picture, in the player's language; its key is set now
// (animated pages) or by the panel's Init (indicators).
Localization::LocaleText& MakeHint(Entity& root, const std::string& key) {
    Entity& hint = UiKit::MakeBottomBar(root, "Hint", TutorPanelTemplates::HINT_HEIGHT);
    auto& text = hint.Add<Engine::Text>();
    text.size = TutorPanelTemplates::HINT_SIZE;
    text.color = Art::UiStyle::INK;
    return hint.Add<Localization::LocaleText>(Localization::LocaleString(key));
}

// A tutorial hex `size` big whose centre sits `at` from the picture's middle
// and which turns about that centre.
Engine::Image& MakeHex(Entity& picture, std::string name, const char* sprite, float size, Vec2 at,
                       float rollDegrees = 0) {
    Engine::Image& image = UiKit::MakeImage(picture, std::move(name), sprite, {size, size});
    Engine::UiRect& rect = UiKit::Place(image.GetEntity(), {0.5f, 0.5f}, at, {size, size});
    rect.pivot = {0.5f, HEX_CENTRE_Y};
    image.GetTransform().SetLocalRotation(Engine::Quat::FromEuler(0, 0, rollDegrees));
    return image;
}

Game::UI::BaseTutorPanel& BuildIndicator(Entity& root, const Game::UI::TutorPanelConfig& config) {
    Entity& picture = MakePicture(root);
    const TutorIcon icon = config.icon.value_or(TutorIcon::Tower);
    Engine::Image* iconImage = nullptr;
    if (icon == TutorIcon::Play) {
        // The play button as the heads-up bar shows it: the icon on its disc.
        Engine::Image& disc = UiKit::MakeImage(picture, "Button", Sprites::BUTTON_ROUND_PRIMARY,
                                               {PLAY_BUTTON_SIZE, PLAY_BUTTON_SIZE});
        const float iconSize = PLAY_BUTTON_SIZE * PLAY_ICON_SHARE;
        iconImage = &UiKit::MakeImage(disc.GetEntity(), "Icon", "", {iconSize, iconSize});
        UiKit::Place(iconImage->GetEntity(), {0.5f, 0.5f},
                     {0, PLAY_BUTTON_SIZE * Art::UiStyle::BUTTON_ROUND_FACE_LIFT}, {iconSize, iconSize});
    } else {
        iconImage = &UiKit::MakeImage(picture, "Icon", "", {INDICATOR_ICON_SIZE, INDICATOR_ICON_SIZE});
    }
    auto& panel = root.Add<Game::UI::IndicatorTutorPanel>();
    panel.iconImage = iconImage;
    panel.hintText = &MakeHint(root, "");
    panel.iconSprite = TutorPanelTemplates::IconSprite(icon);
    panel.hintLocaleText = Localization::LocaleString(config.hint);
    return panel;
}

Game::UI::BaseTutorPanel& BuildSwipe(Entity& root, const Game::UI::TutorPanelConfig& config) {
    Entity& picture = MakePicture(root);
    Engine::Image& hex = MakeHex(picture, "Hex", Sprites::TUTOR_HEX_STRAIGHT, SWIPE_HEX_SIZE, {0, -10});
    // The turn arrow beside the tile says which way it goes.
    Engine::Image& arrow =
        UiKit::MakeImage(picture, "Arrow", Sprites::TUTOR_ARROW_TURN, {SWIPE_ARROW_SIZE, SWIPE_ARROW_SIZE});
    UiKit::Place(arrow.GetEntity(), {0.5f, 0.5f}, {200, 120}, {SWIPE_ARROW_SIZE, SWIPE_ARROW_SIZE});
    // The hand presses with its fingertip, so it shrinks towards it; the tip
    // rests a little off the tile's centre, on its land.
    Engine::Image& hand = UiKit::MakeImage(picture, "Hand", Sprites::TUTOR_HAND, {SWIPE_HAND_SIZE, SWIPE_HAND_SIZE});
    Engine::UiRect& handRect =
        UiKit::Place(hand.GetEntity(), {0.5f, 0.5f}, {45, -50}, {SWIPE_HAND_SIZE, SWIPE_HAND_SIZE});
    handRect.pivot = {Sprites::TUTOR_HAND_TIP_X, Sprites::TUTOR_HAND_TIP_Y};

    auto& panel = root.Add<Game::UI::SwipeTutorPanel>();
    panel.hex = &hex.GetTransform();
    panel.hand = &hand.GetTransform();
    if (!config.hint.empty()) MakeHint(root, config.hint);
    return panel;
}

Game::UI::BaseTutorPanel& BuildWayChange(Entity& root, const Game::UI::TutorPanelConfig& config) {
    Entity& picture = MakePicture(root);
    // The route comes in from the left, reaches the branching tile and leaves
    // through whichever neighbour joins one of its two other exits. hexRight
    // sits at the upper exit and starts joined to it; hexLeft sits at the
    // lower exit and starts turned away.
    const float size = WAY_HEX_SIZE;
    const float spacing = size * HEX_SPACING;
    const float centreX = spacing * 0.25f;  // the four tiles' bounds centred in the picture
    auto neighbour = [&](float degrees) {
        const float a = degrees * Engine::DegToRad;
        return Vec2{centreX + spacing * std::cos(a), spacing * std::sin(a)};
    };
    MakeHex(picture, "Incoming", Sprites::TUTOR_HEX_STRAIGHT_ROUTED, size, {centreX - spacing, 0});
    Engine::Image& centre = MakeHex(picture, "Center", Sprites::TUTOR_HEX_TRIPLE_UP, size, {centreX, 0});
    Engine::Image& right = MakeHex(picture, "Right", Sprites::TUTOR_HEX_STRAIGHT_ROUTED, size, neighbour(60), 60);
    Engine::Image& left = MakeHex(picture, "Left", Sprites::TUTOR_HEX_STRAIGHT, size, neighbour(300), 0);

    auto& panel = root.Add<Game::UI::WayChangeTutorPanel>();
    panel.hexCenter = &centre;
    panel.hexLeft = &left;
    panel.hexRight = &right;
    panel.forwardHexSprites = {Sprites::TUTOR_HEX_STRAIGHT, Sprites::TUTOR_HEX_STRAIGHT_ROUTED};
    panel.tripleHexSprites = {Sprites::TUTOR_HEX_TRIPLE_UP, Sprites::TUTOR_HEX_TRIPLE_DOWN};
    if (!config.hint.empty()) MakeHint(root, config.hint);
    return panel;
}

}  // namespace

std::string TutorPanelTemplates::IconSprite(TutorIcon icon) {
    switch (icon) {
        case TutorIcon::Tower: return Sprites::BANNER_TOWER;
        case TutorIcon::Shipyard: return Sprites::BANNER_SHIPYARD;
        case TutorIcon::Castle: return Sprites::BANNER_CASTLE;
        case TutorIcon::Play: return Sprites::ICON_PLAY;
    }
    return {};
}

Game::UI::BaseTutorPanel& TutorPanelTemplates::Build(Entity& root, const Game::UI::TutorPanelConfig& config) {
    root.Add<Engine::UiRect>().Fill();
    Game::UI::BaseTutorPanel* panel = nullptr;
    switch (config.kind) {
        case TutorPanelKind::Indicator: panel = &BuildIndicator(root, config); break;
        case TutorPanelKind::Swipe: panel = &BuildSwipe(root, config); break;
        case TutorPanelKind::WayChange: panel = &BuildWayChange(root, config); break;
    }
    root.SetActive(false);
    return *panel;
}

void TutorPanelTemplates::Register(const std::string& resourcePath) {
    Engine::Templates::Register(resourcePath, [resourcePath](Entity& root) {
        Build(root, Game::UI::TutorPanelConfig::Load(resourcePath));
    }, "Scenes::TutorPanelTemplates");
}

void TutorPanelTemplates::Register() {
    const std::filesystem::path folder = Engine::Assets::Root() / FOLDER;
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is the file system's; register in a stable one.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Register(std::string(FOLDER) + "/" + name);
}

}  // namespace Orvik::Scenes
