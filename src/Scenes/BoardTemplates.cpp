#include "Scenes/BoardTemplates.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Game/MapGenerator.h"
#include "Game/PointyHexMap.h"
#include "Game/RotatedBanner.h"
#include "Game/TileAnimation.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/BoardLooks.h"
#include "Scenes/StandInTileContent.h"
#include "engine/Collider.h"
#include "engine/Entity.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Templates.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Game::TileContentType;

constexpr TileContentType CONTENT_KINDS[] = {TileContentType::Drakkar, TileContentType::Castle,
                                             TileContentType::Tower, TileContentType::Shipyard};

std::string NameOf(Game::Core::Transition transition) {
    const auto name = Game::Core::TransitionName(transition);
    return name ? std::string(*name) : std::to_string(Game::Core::ToInt(transition));
}

std::string NameOf(TileContentType type) {
    const auto name = Game::TileContentTypeName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

// The one place where the board's objects get their looks: the procedural
// art's meshes, shown by mesh views on a "Looks" child, so that the art can be
// swapped without touching what the objects do.
void AttachLooks(Engine::Entity& object, const std::function<void(Engine::Entity&)>& dress) {
    dress(object.CreateChild("Looks"));
}

// The tile's collider on the tile layer: a hexagonal prism as large as the
// tile, standing on the board. The tap's ray cast finds the tile by it.
void AttachTileCollider(Engine::Entity& tile, float radius) {
    tile.SetLayer(BoardTemplates::TILE_LAYER);
    const float height = BoardTemplates::TILE_COLLIDER_HEIGHT;
    tile.Add<Engine::Collider>(Engine::HexPrismShape{{0, height * 0.5f, 0}, radius, height});
}

// A tile of the authored template: the presenter with its route points, the
// rotation, the content holder with its anchors, the banner. Anchors are
// children of the tile, so they turn and lift with it. The authored positions
// are on a tile of circumradius 1; another tile size scales them.
void BuildTile(Engine::Entity& root, const Levels::TileTemplateData& data, float scale, std::string_view kind) {
    auto& presenter = root.Add<Game::Visual::TilePresenter>();
    root.Add<Game::TileAnimation>();
    auto& content = root.Add<Game::TileContent>();

    Engine::Entity& points = root.CreateChild("Points");
    for (const auto& point : data.points) {
        Engine::Entity& anchor = points.CreateChild(NameOf(point.transition));
        anchor.GetTransform().SetLocalPosition(point.position * scale);
        presenter.points.push_back({point.transition, &anchor.GetTransform()});
    }

    Engine::Entity& places = root.CreateChild("Places");
    for (const auto& placement : data.contentPlacements) {
        Engine::Entity& anchor = places.CreateChild(NameOf(placement.type));
        anchor.GetTransform().SetLocalPosition(placement.position * scale);
        anchor.GetTransform().SetLocalRotation(Engine::Quat::FromEuler(0, placement.yaw, 0));
        content.contentPlacements.push_back({placement.type, &anchor.GetTransform()});
    }

    Engine::Entity& bannerObject = root.CreateChild("Banner");
    bannerObject.GetTransform().SetLocalPosition(data.banner.position * scale);
    Game::RotatedBanner& banner = BoardTemplates::BuildBanner(bannerObject);
    banner.moveBanner = data.banner.moveBanner;
    content.banner = &banner;

    AttachTileCollider(root, Levels::TileTemplateData::CIRCUMRADIUS * scale);
    AttachLooks(root, [&](Engine::Entity& looks) {
        BoardLooks::DressTile(looks, std::string(kind), data);
        looks.GetTransform().SetLocalScale(Engine::Vec3::One() * scale);
    });
}

// The scale of the tile size in the catalogue of the runtime `root` is built in.
float TileScale(const Engine::Entity& root) {
    const Levels::TilesConfig& kinds = Levels::TilesConfig::Of(root.GetScene().GetRuntime().Services());
    return kinds.tileSize.y / (2.0f * Levels::TileTemplateData::CIRCUMRADIUS);
}

constexpr const char* REGISTRANT = "Scenes::BoardTemplates";

void RegisterTile(const std::string& templateName) {
    // Read on the first spawn and kept for the runtime's later spawns.
    auto cache = std::make_shared<std::optional<Levels::TileTemplateData>>();
    const std::string kind = templateName.substr(templateName.find_last_of('/') + 1);
    Engine::Templates::Register(templateName, [cache, templateName, kind](Engine::Entity& root) {
        if (!*cache) *cache = Levels::TileTemplateData::Load(templateName);
        BuildTile(root, **cache, TileScale(root), kind);
    }, REGISTRANT);
}

void RegisterPiece(std::string_view name, void (*dress)(Engine::Entity&)) {
    Engine::Templates::Register(std::string(name), [dress](Engine::Entity& root) {
        const float scale = TileScale(root);
        AttachLooks(root, [dress, scale](Engine::Entity& looks) {
            if (dress) dress(looks);
            looks.GetTransform().SetLocalScale(Engine::Vec3::One() * scale);
        });
    }, REGISTRANT);
}

}  // namespace

Game::RotatedBanner& BoardTemplates::BuildBanner(Engine::Entity& object) {
    auto& canvas = object.Add<Engine::UiCanvas>();
    canvas.space = Engine::UiCanvas::Space::World;
    canvas.worldSize = BANNER_SIZE;
    canvas.worldUnitsPerPixel = BANNER_UNITS_PER_PIXEL;

    // A dark plate behind the number, so white figures read over light water
    // and pale land alike; the badge overlaps its left end.
    Engine::Entity& plate = object.CreateChild("Plate");
    auto& plateRect = plate.Add<Engine::UiRect>().AnchorAt({1, 0.5f});
    plateRect.size = {BANNER_SIZE.x - BANNER_BADGE * 0.5f, BANNER_PLATE_HEIGHT};
    auto& plateImage = plate.Add<Engine::Image>();
    plateImage.sprite = Sprites::BANNER_BACKGROUND;
    plateImage.raycastTarget = false;

    Engine::Entity& icon = object.CreateChild("Icon");
    icon.Add<Engine::UiRect>().AnchorAt({0, 0.5f}).size = {BANNER_BADGE, BANNER_BADGE};
    auto& image = icon.Add<Engine::Image>();
    image.raycastTarget = false;

    Engine::Entity& value = object.CreateChild("Value");
    auto& valueRect = value.Add<Engine::UiRect>().AnchorAt({1, 0.5f});
    valueRect.size = {BANNER_SIZE.x - BANNER_BADGE, BANNER_PLATE_HEIGHT};
    valueRect.anchoredPosition = {-4.0f, 2.0f};
    auto& text = value.Add<Engine::Text>();
    text.size = BANNER_TEXT_SIZE;
    text.color = Engine::Color::White();

    auto& banner = object.Add<Game::RotatedBanner>();
    banner.canvas = &canvas;
    banner.iconImage = &image;
    banner.valueText = &text;
    banner.minTextPixels = BANNER_MIN_TEXT_PIXELS;
    banner.mirrorAxis = (BANNER_BADGE - BANNER_SIZE.x) * 0.5f;  // the badge's middle
    return banner;
}

std::string BoardTemplates::ContentTemplate(TileContentType type) { return "Contents/" + NameOf(type); }

std::string BoardTemplates::StandInContentTemplate(TileContentType type) { return "StandInContents/" + NameOf(type); }

void BoardTemplates::Register() {
    // Registration is the set-up of the runtime that is current: its catalogue.
    for (const auto& kind : Levels::TilesConfig::Instance().data) RegisterTile(kind.tileTemplate);
    RegisterPiece(HEX_TEMPLATE, &BoardLooks::DressHex);
    RegisterPiece(HEX_WALL_TEMPLATE, &BoardLooks::DressHexWall);
    RegisterPiece(BACKGROUND_TEMPLATE, nullptr);  // the sea is the scene's, not the board's
    for (TileContentType type : CONTENT_KINDS)
        Engine::Templates::Register(StandInContentTemplate(type), [type](Engine::Entity& root) {
            root.Add<StandInTileContent>().contentType = type;
            AttachLooks(root, [type](Engine::Entity& looks) { BoardLooks::DressContent(looks, type); });
        }, REGISTRANT);
}

Game::GenerationFactory BoardTemplates::Factory(BoardContents contents) {
    Game::GenerationFactory factory;
    factory.hexTemplate = HEX_TEMPLATE;
    factory.hexWallTemplate = HEX_WALL_TEMPLATE;
    factory.backgroundTemplate = BACKGROUND_TEMPLATE;
    for (TileContentType type : CONTENT_KINDS)
        factory.contents.push_back(
            {type, contents == BoardContents::Voyage ? ContentTemplate(type) : StandInContentTemplate(type)});
    return factory;
}

Game::PointyHexMap& BoardTemplates::BuildBoard(Engine::Entity& entity, BoardContents contents,
                                               Engine::ClipRef tileRotateSound, Engine::ClipRef tilePathChangeSound) {
    auto& generator = entity.Add<Game::MapGenerator>();
    generator.generationFactory = Factory(contents);
    auto& board = entity.Add<Game::PointyHexMap>();
    board.generator = &generator;
    board.tileRotateSound = std::move(tileRotateSound);
    board.tilePathChangeSound = std::move(tilePathChangeSound);
    return board;
}

}  // namespace Orvik::Scenes
