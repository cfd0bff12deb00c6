/*
 * Builds one map tile from its JSON object; the content type's name goes through the game's
 * parser, while startRotation and contentPower are stored as read.
 */
#include "Levels/TileData.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

TileData TileData::Read(const JsonReader& json) {
    TileData tile;
    tile.position = json.Key("position").Vec2i();
    tile.tileId = json.Key("tileId").String();
    tile.startRotation = json.Key("startRotation").Int();
    tile.contentType = json.Key("contentType").Enum<Game::TileContentType>(Game::ParseTileContentType, "TileContentType");
    tile.contentPower = json.Key("contentPower").Int();
    return tile;
}

}  // namespace Orvik::Levels
