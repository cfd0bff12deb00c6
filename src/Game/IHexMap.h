#pragma once
// The geometry of a hex grid: where a grid position lies in the world and
// which grid offset lies across each side of a tile.

#include "Game/Core/Transition.h"
#include "engine/Math.h"

namespace Orvik::Game {

class IHexMap {
public:
    virtual ~IHexMap() = default;

    // `sizes` is the tile size: x the width, y the height from point to point.
    virtual Engine::Vec3 TileToWorld(Engine::Vec2i pos, Engine::Vec2 sizes) const = 0;
    virtual Engine::Vec3 TileToWorld(Engine::Vec2 pos, Engine::Vec2 sizes) const = 0;
    // The grid offset of the neighbour across a side; (0, 0) for anything
    // that is not a single side.
    virtual Engine::Vec2i TransitionToVec(Core::Transition transition) const = 0;
};

}  // namespace Orvik::Game
