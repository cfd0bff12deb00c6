#pragma once
// Turn measure of a tile that looks the same after a half turn (a straight
// channel between opposite sides): three steps bring it back to its look, so
// it is either where it started (0) or one step off (1).

#include "Game/BaseRouteCalculator.h"

namespace Orvik::Game {

class ForwardRouteCalculator final : public BaseRouteCalculator {
public:
    int Calculate(int startRotation, int currentRotation) const override;
};

}  // namespace Orvik::Game
