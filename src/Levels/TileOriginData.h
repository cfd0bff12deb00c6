#pragma once
// One tile kind of the catalogue: its key, the template a board tile is built
// from, and how its turns are counted.

#include <string>

#include "Game/RouteCalculationType.h"

namespace Orvik::Levels {

class JsonReader;

struct TileOriginData {
    std::string id;            // compared by exact, case-sensitive equality
    std::string tileTemplate;  // resource path of the tile template ("Tiles/straight")
    Game::RouteCalculationType routeCalcType = Game::RouteCalculationType::Default;

    // { "id": "...", "tileTemplate": "Tiles/...", "routeCalcType": "Forward" }
    static TileOriginData Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
