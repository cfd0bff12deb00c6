#pragma once
// The tiles of a level, in authored order (the board keeps that order).

#include <vector>

#include "Levels/TileData.h"
#include "engine/Math.h"

namespace Orvik::Levels {

class JsonReader;

struct MapData {
    std::vector<TileData> tiles;

    // The first tile at `pos`, or null; a linear search (maps hold a few dozen tiles).
    const TileData* GetTile(Engine::Vec2i pos) const;

    // { "tiles": [ TileData, ... ] }
    static MapData Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
