#pragma once
// How the turns of a tile kind are counted, by the symmetry of its channels.
// Authored data names the types ("Forward"), never numbers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvik::Game {

enum class RouteCalculationType : std::int32_t {
    Default = 0,  // no rotational symmetry
    Forward = 1,  // looks the same after a half turn (a straight channel)
    Triple = 2,   // looks the same after a third of a turn (three channels at 120°)
};

std::optional<std::string_view> RouteCalculationTypeName(RouteCalculationType type);
std::optional<RouteCalculationType> ParseRouteCalculationType(std::string_view name);

}  // namespace Orvik::Game
