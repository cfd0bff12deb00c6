#pragma once
// The level-wide numbers of a level.

#include <cstdint>

namespace Orvik::Levels {

class JsonReader;

struct GeneralLevelData {
    std::int32_t drakkarPower = 0;     // the ship's power when the level starts
    std::int32_t highTurnCount = 0;    // a win at or below this many turns earns 3 stars
    std::int32_t normalTurnCount = 0;  // ... at or below this many, 2 stars; above it, 1 star

    // { "drakkarPower": p, "highTurnCount": h, "normalTurnCount": n }
    static GeneralLevelData Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
