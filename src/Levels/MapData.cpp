/*
 * Turns a level's JSON tile list into records in array order, so when two share a position GetTile
 * returns the earlier one.
 */
#include "Levels/MapData.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

const TileData* MapData::GetTile(Engine::Vec2i pos) const {
    for (const auto& tile : tiles)
        if (tile.position == pos) return &tile;
    return nullptr;
}

MapData MapData::Read(const JsonReader& json) {
    MapData map;
    for (const auto& item : json.Key("tiles").Items()) map.tiles.push_back(TileData::Read(item));
    return map;
}

}  // namespace Orvik::Levels
