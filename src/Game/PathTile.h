#pragma once
// One tile of a route, in sailing order inside a list: where the route enters
// and leaves the tile, both in the tile's own frame, so that the record keeps
// naming the same physical point while the tile turns.

#include "Game/Core/Transition.h"
#include "engine/Math.h"

namespace Orvik::Game {

struct PathTile {
    Engine::Vec2i position;
    Core::Transition originFrom = Core::Transition{};
    Core::Transition originTo = Core::Transition{};

    constexpr PathTile() = default;
    constexpr PathTile(Engine::Vec2i position, Core::Transition originFrom, Core::Transition originTo)
        : position(position), originFrom(originFrom), originTo(originTo) {}

    constexpr bool operator==(const PathTile&) const = default;
};

}  // namespace Orvik::Game
