#pragma once
// Everything known about one level, passed around by value: its address, the
// player's result entry and the catalogue entry.
//
// Both links point into objects that live for the whole run: the player's
// results (whose lists never move their entries) and the catalogue held by
// the level progression. A copy stays valid while more levels open.

#include "Global/LevelCoordination.h"
#include "Global/LevelData.h"
#include "Levels/LevelInfo.h"

namespace Orvik::Global {

struct CombinedLevelData {
    LevelCoordination locate;
    // The player's result; none while the level is not open.
    LevelData* levelData = nullptr;
    // The catalogue entry; none when the catalogue has no such level.
    const Levels::LevelInfo* levelInfo = nullptr;

    bool operator==(const CombinedLevelData&) const = default;
};

}  // namespace Orvik::Global
