#pragma once
// One point of a tile's water route: where the channel meets one of the tile's
// sides, or the tile's middle. The anchor is an object of the tile, so it turns
// and lifts with it; the ship and the route line read its world position.

#include "Game/Core/Transition.h"

namespace Engine {
class Transform;
}

namespace Orvik::Game::Visual {

struct PathPointSide {
    // A side in the tile's own frame, or Center; 0 in the empty value.
    Core::Transition transition = Core::Transition{};
    Engine::Transform* position = nullptr;

    // The empty value: no such point on the tile.
    bool IsEmpty() const { return position == nullptr; }
};

}  // namespace Orvik::Game::Visual
