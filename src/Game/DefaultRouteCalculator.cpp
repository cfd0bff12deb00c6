#include "Game/DefaultRouteCalculator.h"

namespace Orvik::Game {
// Keeps the base measure; the source keeps the one-class-per-pair layout.
static_assert(sizeof(DefaultRouteCalculator) == sizeof(BaseRouteCalculator));
}  // namespace Orvik::Game
