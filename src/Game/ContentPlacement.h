#pragma once
// Where one kind of content stands on a tile: an anchor object of the tile
// template, so the content placed there turns with the tile.

#include "Game/TileContentType.h"

namespace Engine {
class Transform;
}

namespace Orvik::Game {

struct ContentPlacement {
    TileContentType type = TileContentType::None;
    Engine::Transform* place = nullptr;

    TileContentType Type() const { return type; }
    Engine::Transform* Place() const { return place; }
};

}  // namespace Orvik::Game
