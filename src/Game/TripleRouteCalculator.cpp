/*
 * Reduces the base calculator's step count modulo 2, so 3 steps count as 1.
 */
#include "Game/TripleRouteCalculator.h"

namespace Orvik::Game {

int TripleRouteCalculator::Calculate(int startRotation, int currentRotation) const {
    return BaseRouteCalculator::Calculate(startRotation, currentRotation) % 2;
}

}  // namespace Orvik::Game
