#pragma once
// One level: its numbers and its map. (The player's result on a level is a
// different record, in Global.)

#include "Levels/GeneralLevelData.h"
#include "Levels/MapData.h"

namespace Orvik::Levels {

class JsonReader;

struct LevelData {
    GeneralLevelData general;
    MapData map;

    // { "general": {...}, "map": {...} }
    static LevelData Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
