/*
 * Converts axial grid positions to world positions and side directions to grid steps.
 */
#include "Game/PointyMap.h"

namespace Orvik::Game {

Engine::Vec3 PointyMap::TileToWorld(Engine::Vec2i pos, Engine::Vec2 sizes) const {
    return TileToWorld(Engine::Vec2{static_cast<float>(pos.x), static_cast<float>(pos.y)}, sizes);
}

Engine::Vec3 PointyMap::TileToWorld(Engine::Vec2 pos, Engine::Vec2 sizes) const {
    // With sizes (2, 4), position (1, 2) gives x = 2 + 2 = 4 and z = 8 * 0.75 = 6.
    return {sizes.x * pos.x + (sizes.x * pos.y) * 0.5f, 0.0f, (sizes.y * pos.y) * 0.75f};
}

Engine::Vec2i PointyMap::TransitionToVec(Core::Transition transition) const {
    using Core::Transition;
    switch (transition) {
        case Transition::Right: return {1, 0};
        case Transition::RightUp: return {0, 1};
        case Transition::LeftUp: return {-1, 1};
        case Transition::Left: return {-1, 0};
        case Transition::LeftDown: return {0, -1};
        case Transition::RightDown: return {1, -1};
        // Center lands here too, so adding the result leaves a position unchanged.
        default: return {0, 0};
    }
}

}  // namespace Orvik::Game
