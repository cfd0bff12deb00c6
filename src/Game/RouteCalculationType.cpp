/*
 * Translates between the symmetry types and their authored names, using one table for both
 * directions.
 */
#include "Game/RouteCalculationType.h"

#include "Utils/Types/EnumNames.h"

namespace Orvik::Game {

namespace {
// The size 3 matches the entries; a new enumerator needs its own entry and a larger size.
constexpr Utils::Types::EnumNames<RouteCalculationType, 3> NAMES{{{
    {RouteCalculationType::Default, "Default"},
    {RouteCalculationType::Forward, "Forward"},
    {RouteCalculationType::Triple, "Triple"},
}}};
}  // namespace

std::optional<std::string_view> RouteCalculationTypeName(RouteCalculationType type) { return NAMES.Name(type); }

std::optional<RouteCalculationType> ParseRouteCalculationType(std::string_view name) { return NAMES.Parse(name); }

}  // namespace Orvik::Game
