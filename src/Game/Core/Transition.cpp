#include "Game/Core/Transition.h"

#include <array>
#include <utility>

namespace Orvik::Game::Core {

namespace {
constexpr std::array<std::pair<Transition, std::string_view>, 7> NAMES{{
    {Transition::Right, "Right"},
    {Transition::RightUp, "RightUp"},
    {Transition::LeftUp, "LeftUp"},
    {Transition::Left, "Left"},
    {Transition::LeftDown, "LeftDown"},
    {Transition::RightDown, "RightDown"},
    {Transition::Center, "Center"},
}};
}  // namespace

std::optional<std::string_view> TransitionName(Transition t) {
    for (const auto& [value, name] : NAMES)
        if (value == t) return name;
    return std::nullopt;
}

std::optional<Transition> ParseTransition(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Orvik::Game::Core
