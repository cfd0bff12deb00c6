/*
 * Both lookups read one constant table, so an icon's name parses back to the same icon; a new icon
 * needs a row here and a larger size.
 */
#include "Game/UI/TutorIcon.h"

#include "Utils/Types/EnumNames.h"

namespace Orvik::Game::UI {

namespace {
constexpr Utils::Types::EnumNames<TutorIcon, 4> NAMES{{{
    {TutorIcon::Tower, "tower"},
    {TutorIcon::Shipyard, "shipyard"},
    {TutorIcon::Castle, "castle"},
    {TutorIcon::Play, "play"},
}}};
}  // namespace

std::optional<std::string_view> TutorIconName(TutorIcon icon) { return NAMES.Name(icon); }

std::optional<TutorIcon> ParseTutorIcon(std::string_view name) { return NAMES.Parse(name); }

}  // namespace Orvik::Game::UI
