#include "Game/RouteCalculationType.h"

#include <array>
#include <utility>

namespace Orvik::Game {

namespace {
constexpr std::array<std::pair<RouteCalculationType, std::string_view>, 3> NAMES{{
    {RouteCalculationType::Default, "Default"},
    {RouteCalculationType::Forward, "Forward"},
    {RouteCalculationType::Triple, "Triple"},
}};
}  // namespace

std::optional<std::string_view> RouteCalculationTypeName(RouteCalculationType type) {
    for (const auto& [value, name] : NAMES)
        if (value == type) return name;
    return std::nullopt;
}

std::optional<RouteCalculationType> ParseRouteCalculationType(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Orvik::Game
