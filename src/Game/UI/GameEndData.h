#pragma once
// The result of one level attempt, as the level-end screen shows it.

#include <cstdint>
#include <string_view>

namespace Orvik::Game::UI {

// Why a voyage was lost.
enum class DefeatReason {
    None,      // not a defeat
    Stranded,  // the route stopped short of the castle
    Power,     // a tower took the ship's last power
    Castle,    // the castle was stronger than the ship that reached it
};

// "stranded", "power", "castle"; "" for None.
std::string_view DefeatReasonName(DefeatReason reason);

struct GameEndData {
    std::int32_t starsCount = 0;  // 0: defeat; 1 to 3: a victory
    std::int32_t turnsCount = 0;  // turns spent in this attempt
    std::int32_t bestCount = 0;   // the level's best turns, this attempt included; 0 without a win
    bool canPlayNext = false;     // a next level exists and is open
    DefeatReason reason = DefeatReason::None;
    std::int32_t shipPower = 0;    // the ship's power when the voyage ended
    std::int32_t castlePower = 0;  // the power of the castle it reached (a castle defeat)
    bool hasBest = false;          // the level was won before, or now: bestCount means something
    bool lastLevel = false;        // the catalogue's last level: a win there ends the voyage of the game

    constexpr bool operator==(const GameEndData&) const = default;
};

}  // namespace Orvik::Game::UI
