/*
 * Translates single transitions to names and back through one constant table, so both directions
 * agree.
 */
#include "Game/Core/Transition.h"

#include "Utils/Types/EnumNames.h"

namespace Orvik::Game::Core {

namespace {
// One row per single flag; a combination such as Right | RightUp (3) has no row.
constexpr Utils::Types::EnumNames<Transition, 7> NAMES{{{
    {Transition::Right, "Right"},
    {Transition::RightUp, "RightUp"},
    {Transition::LeftUp, "LeftUp"},
    {Transition::Left, "Left"},
    {Transition::LeftDown, "LeftDown"},
    {Transition::RightDown, "RightDown"},
    {Transition::Center, "Center"},
}}};
}  // namespace

std::optional<std::string_view> TransitionName(Transition t) { return NAMES.Name(t); }

std::optional<Transition> ParseTransition(std::string_view name) { return NAMES.Parse(name); }

}  // namespace Orvik::Game::Core
