#pragma once
// One tile of a level's map, as authored.

#include <cstdint>
#include <string>

#include "Game/TileContentType.h"
#include "engine/Math.h"

namespace Orvik::Levels {

class JsonReader;

struct TileData {
    Engine::Vec2i position;         // axial grid position
    std::string tileId;             // the id of a tile kind in TilesConfig
    std::int32_t startRotation = 0; // steps of 60° clockwise at level start, 0..5
    Game::TileContentType contentType = Game::TileContentType::None;
    std::int32_t contentPower = 0;  // the power value of that content

    // { "position": [x, y], "tileId": "...", "startRotation": r,
    //   "contentType": "Tower", "contentPower": p }
    static TileData Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
