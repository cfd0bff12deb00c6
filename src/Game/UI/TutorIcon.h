#pragma once
// The pictures an indicator page of the tutorial can show, by the names the
// panel assets use ("tower"). The scene data draws each of them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvik::Game::UI {

enum class TutorIcon : std::int32_t {
    Tower = 0,
    Shipyard = 1,
    Castle = 2,
    Play = 3,  // the heads-up play button
};

std::optional<std::string_view> TutorIconName(TutorIcon icon);
// The icon by its exact, case-sensitive name.
std::optional<TutorIcon> ParseTutorIcon(std::string_view name);

}  // namespace Orvik::Game::UI
