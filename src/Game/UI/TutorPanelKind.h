#pragma once
// The kinds of tutorial page a panel asset can describe. Assets name them
// ("Indicator"), never number them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvik::Game::UI {

enum class TutorPanelKind : std::int32_t {
    Indicator = 0,  // an icon with a hint text
    Swipe = 1,      // a hand turning a tile
    WayChange = 2,  // a branching tile switching its route
};

std::optional<std::string_view> TutorPanelKindName(TutorPanelKind kind);
// The kind by its exact, case-sensitive name.
std::optional<TutorPanelKind> ParseTutorPanelKind(std::string_view name);

}  // namespace Orvik::Game::UI
