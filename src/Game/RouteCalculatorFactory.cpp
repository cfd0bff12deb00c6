/*
 * Maps each symmetry type to a newly made calculator that the caller owns.
 */
#include "Game/RouteCalculatorFactory.h"

#include "Game/DefaultRouteCalculator.h"
#include "Game/ForwardRouteCalculator.h"
#include "Game/TripleRouteCalculator.h"

namespace Orvik::Game {

std::unique_ptr<BaseRouteCalculator> RouteCalculatorFactory::CreateRouteCalculator(RouteCalculationType type) {
    switch (type) {
        case RouteCalculationType::Default: return std::make_unique<DefaultRouteCalculator>();
        case RouteCalculationType::Forward: return std::make_unique<ForwardRouteCalculator>();
        case RouteCalculationType::Triple: return std::make_unique<TripleRouteCalculator>();
    }
    // Reached only by a value cast from outside the enumerators, such as 3. Having no default case
    // lets compilers warn when a new enumerator is left out.
    return nullptr;
}

}  // namespace Orvik::Game
