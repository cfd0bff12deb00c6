/*
 * Measures the shorter way between two rotations on a circle of six steps.
 */
#include "Game/BaseRouteCalculator.h"

#include <algorithm>
#include <cstdlib>

namespace Orvik::Game {

int BaseRouteCalculator::Calculate(int startRotation, int currentRotation) const {
    const int direct = std::abs(startRotation - currentRotation);
    // From 5 to 0 the direct way is 5, around is |5 - 0 - 6| = 1.
    const int around = startRotation < currentRotation ? std::abs(startRotation + 6 - currentRotation)
                                                       : std::abs(startRotation - currentRotation - 6);
    return std::min(direct, around);
}

}  // namespace Orvik::Game
