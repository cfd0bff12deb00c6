#pragma once
// How a tile turn looks: scene data of the board input, handed to every turn.
// The turn itself reads only the lift; the rest is kept for tuning the look.

#include "engine/Easing.h"

namespace Orvik::Game {

struct TileRotateAnimationData {
    float animationSpeed = 1.0f;
    Engine::Ease moveCurve = Engine::DefaultEase;
    // How far the tile rises while it turns, in world units.
    float moveDistance = 0.0f;
    Engine::Ease rotateCurve = Engine::DefaultEase;
};

}  // namespace Orvik::Game
