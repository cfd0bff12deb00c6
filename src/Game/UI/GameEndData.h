#pragma once
// The result of one level attempt, as the level-end screen shows it.

#include <cstdint>

namespace Orvik::Game::UI {

struct GameEndData {
    std::int32_t starsCount = 0;  // 0: defeat; 1 to 3: a victory
    std::int32_t turnsCount = 0;  // turns spent in this attempt
    std::int32_t bestCount = 0;   // the level's best turns, this attempt included; 0 on defeat
    bool canPlayNext = false;     // a next level exists and is open

    constexpr bool operator==(const GameEndData&) const = default;
};

}  // namespace Orvik::Game::UI
