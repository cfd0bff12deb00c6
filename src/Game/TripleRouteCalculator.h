#pragma once
// Turn measure of a tile that looks the same after a third of a turn (three
// channels 120° apart): two steps bring it back to its look.

#include "Game/BaseRouteCalculator.h"

namespace Orvik::Game {

class TripleRouteCalculator final : public BaseRouteCalculator {
public:
    int Calculate(int startRotation, int currentRotation) const override;
};

}  // namespace Orvik::Game
