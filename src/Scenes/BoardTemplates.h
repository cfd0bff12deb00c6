#pragma once
// The board's templates and its scene wiring: one template per tile kind,
// built from the kind's authored template (assets/Tiles/<kind>.json) and
// registered under its resource path ("Tiles/straight"); the hex base, the
// lower-edge wall and the background; one content template per content kind;
// and the board object itself (generator and board on one entity).

#include <string>
#include <string_view>

#include "Game/GenerationFactory.h"
#include "Game/TileContentType.h"
#include "engine/Clip.h"
#include "engine/Math.h"

namespace Engine {
class Entity;
}

namespace Orvik::Game {
class PointyHexMap;
class RotatedBanner;
}  // namespace Orvik::Game

namespace Orvik::Scenes {

class BoardTemplates {
public:
    BoardTemplates() = delete;

    // The layer of the tiles' colliders: what a tap's ray is cast against.
    static constexpr int TILE_LAYER = 8;
    // How tall a tile's collider is: the whole tile from its base up to above
    // its land, so a tap on a content standing on it still finds the tile.
    static constexpr float TILE_COLLIDER_HEIGHT = 0.6f;

    static constexpr std::string_view HEX_TEMPLATE = "Board/Hex";
    static constexpr std::string_view HEX_WALL_TEMPLATE = "Board/HexWall";
    static constexpr std::string_view BACKGROUND_TEMPLATE = "Board/Background";
    // "Contents/Tower" for Tower: the content the voyage plays with,
    // registered by VoyageTemplates.
    static std::string ContentTemplate(Game::TileContentType type);
    // "StandInContents/Tower": a content that only counts what happens to it
    // (StandInTileContent) in the looks of its kind, for a board without a
    // voyage (the board's own tests).
    static std::string StandInContentTemplate(Game::TileContentType type);

    // Registers every template the board needs, once per runtime (a second
    // call throws, naming the template): a template for every tile kind of
    // the tile catalogue, the hex base, wall and background, and the stand-in
    // contents. A tile kind's authored template is read on its first spawn,
    // so a broken one fails where it is used, naming its asset.
    static void Register();

    // Which contents a board places: the voyage's own, or the stand-ins.
    enum class BoardContents { Voyage, StandIns };

    // The generator's templates: the names above, a content for every kind but None.
    static Game::GenerationFactory Factory(BoardContents contents);

    // A banner's sign: a world-space canvas of BANNER_SIZE reference pixels,
    // each BANNER_UNITS_PER_PIXEL world units big (a little more than half a
    // tile wide), with the content's badge on the left and its number on a
    // dark plate to the right. Big enough to read on a phone at a glance,
    // small enough to leave the neighbouring tiles' channels in view.
    static constexpr Engine::Vec2 BANNER_SIZE{200.0f, 100.0f};
    static constexpr float BANNER_UNITS_PER_PIXEL = 0.005f;
    static constexpr float BANNER_BADGE = 100.0f;
    static constexpr float BANNER_PLATE_HEIGHT = 76.0f;
    static constexpr float BANNER_TEXT_SIZE = 72.0f;
    // The least size of a banner's number on the screen, in pixels: its
    // figures then stand 16 pixels tall.
    static constexpr float BANNER_MIN_TEXT_PIXELS = 22.0f;

    // A banner's sign on `object`, facing the camera (the banner turns it).
    static Game::RotatedBanner& BuildBanner(Engine::Entity& object);

    // Puts a board on `entity`: its generator (with Factory(contents)) and
    // the board, with the two sounds. The templates are registered already.
    static Game::PointyHexMap& BuildBoard(Engine::Entity& entity, BoardContents contents,
                                          Engine::ClipRef tileRotateSound = nullptr,
                                          Engine::ClipRef tilePathChangeSound = nullptr);
};

}  // namespace Orvik::Scenes
