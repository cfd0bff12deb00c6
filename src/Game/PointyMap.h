#pragma once
// The pointy-top hex grid in axial coordinates: y counts rows from the bottom
// up, x runs along a row, and each row sits half a tile to the right of the row
// below it. So the neighbour offsets are the same for every tile, with no
// odd/even row rule, and the six neighbours lie at 0°, 60°, ..., 300° around a
// tile in the x-z plane, matching the side directions of Transition.

#include "Game/IHexMap.h"

namespace Orvik::Game {

class PointyMap final : public IHexMap {
public:
    // (w·x + w·y/2, 0, h·y·3/4): rows lie three quarters of a tile's height
    // apart, and the board lies at height 0.
    Engine::Vec3 TileToWorld(Engine::Vec2i pos, Engine::Vec2 sizes) const override;
    Engine::Vec3 TileToWorld(Engine::Vec2 pos, Engine::Vec2 sizes) const override;
    Engine::Vec2i TransitionToVec(Core::Transition transition) const override;
};

}  // namespace Orvik::Game
