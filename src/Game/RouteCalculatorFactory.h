#pragma once
// Makes the turn measure of a tile kind from its authored symmetry.

#include <memory>

#include "Game/BaseRouteCalculator.h"
#include "Game/RouteCalculationType.h"

namespace Orvik::Game {

class RouteCalculatorFactory {
public:
    RouteCalculatorFactory() = delete;

    // A new calculator for Default, Forward or Triple; null for any other value.
    static std::unique_ptr<BaseRouteCalculator> CreateRouteCalculator(RouteCalculationType type);
};

}  // namespace Orvik::Game
