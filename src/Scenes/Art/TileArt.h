#pragma once
// The board's ground: one island mesh per tile kind, built from the kind's
// template, and the two pieces under the tiles that do not turn with them (the
// hex base under every tile and the cliff wall under the board's lower edge).
//
// A tile is a hex slab of circumradius 1 seen as a grassy island, a little
// smaller than the hex so that neighbouring tiles read apart. Water channels
// run from the middle of every open side to the tile's centre, where they meet
// in a round basin (a pond at a dead end). Each channel keeps the same width
// all the way and reaches the exact middle of its hex edge, so the channels of
// two neighbours join into one waterway whatever their turns. Tile-local space
// is the template's: base at y = 0, water at the template's water height, land
// at TileTemplateData::LAND_HEIGHT.

#include "Levels/TileTemplateData.h"
#include "Scenes/Art/Palette.h"
#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

struct TileShape {
    static constexpr float ISLAND_RADIUS = 0.955f;      // circumradius of the island's rim
    static constexpr float CHANNEL_HALF_WIDTH = 0.19f;  // centre line to waterline
    static constexpr float SHALLOW_WIDTH = 0.045f;      // light rim of the water along the banks
    static constexpr float SAND_WIDTH = 0.045f;         // the strip of sand along the waterline
    static constexpr float SAND_RISE = 0.025f;          // how far the sand climbs above the water
    static constexpr float BEACH_WIDTH = 0.075f;        // sand and grass bank, waterline to grass
    static constexpr float BASIN_RADIUS = 0.22f;        // where two or more channels meet
    static constexpr float POND_RADIUS = 0.27f;         // the end of a dead-end channel
    static constexpr float BASE_DEPTH = 0.55f;          // the hex base reaches this far below y = 0
    static constexpr float WALL_DEPTH = 1.3f;           // the lower-edge cliff reaches this far
    // Where the sea plane belongs under a board whose tiles stand at y = 0.
    static constexpr float SEA_LEVEL = -0.24f;
};

// The island of one tile kind, in the palette of its location.
Engine::Mesh BuildTile(const Levels::TileTemplateData& tile, const Palette& palette);
// The rock plinth under every tile; it does not turn.
Engine::Mesh BuildHexBase(const Palette& palette);
// The cliff face under a tile on the board's lower edge: it covers the tile's
// two lower sides (LeftDown and RightDown) down into the sea.
Engine::Mesh BuildHexWall(const Palette& palette);

}  // namespace Orvik::Scenes::Art
