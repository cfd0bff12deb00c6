/*
 * Folds the base count to 0 or 1: 3 gives 0, while 4 and 5 give 1.
 */
#include "Game/ForwardRouteCalculator.h"

#include <algorithm>

namespace Orvik::Game {

int ForwardRouteCalculator::Calculate(int startRotation, int currentRotation) const {
    return std::min(BaseRouteCalculator::Calculate(startRotation, currentRotation) % 3, 1);
}

}  // namespace Orvik::Game
