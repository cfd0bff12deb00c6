/*
 * Reads the general part before the map, so when both are broken the general error is the one
 * thrown.
 */
#include "Levels/LevelData.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

LevelData LevelData::Read(const JsonReader& json) {
    LevelData level;
    level.general = GeneralLevelData::Read(json.Key("general"));
    level.map = MapData::Read(json.Key("map"));
    return level;
}

}  // namespace Orvik::Levels
