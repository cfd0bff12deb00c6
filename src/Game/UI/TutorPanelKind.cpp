/*
 * Both lookups share one constant table, so a kind's name parses back to the same kind; a new kind
 * needs a row here and a larger size.
 */
#include "Game/UI/TutorPanelKind.h"

#include "Utils/Types/EnumNames.h"

namespace Orvik::Game::UI {

namespace {
constexpr Utils::Types::EnumNames<TutorPanelKind, 3> NAMES{{{
    {TutorPanelKind::Indicator, "Indicator"},
    {TutorPanelKind::Swipe, "Swipe"},
    {TutorPanelKind::WayChange, "WayChange"},
}}};
}  // namespace

std::optional<std::string_view> TutorPanelKindName(TutorPanelKind kind) { return NAMES.Name(kind); }

std::optional<TutorPanelKind> ParseTutorPanelKind(std::string_view name) { return NAMES.Parse(name); }

}  // namespace Orvik::Game::UI
