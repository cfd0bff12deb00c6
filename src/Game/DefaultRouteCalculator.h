#pragma once
// Turn measure of a tile whose channels look different at every rotation:
// every step away from the start counts.

#include "Game/BaseRouteCalculator.h"

namespace Orvik::Game {

class DefaultRouteCalculator final : public BaseRouteCalculator {};

}  // namespace Orvik::Game
