#pragma once
// The address of a level: its location's index in the catalogue and its index
// within that location, both from zero. Parallel addresses serve the catalogue
// and the player's results alike.

#include <cstdint>

namespace Orvik::Global {

struct LevelCoordination {
    std::int32_t locationNumber = 0;
    std::int32_t levelNumber = 0;

    constexpr LevelCoordination() = default;
    constexpr LevelCoordination(std::int32_t locationNumber, std::int32_t levelNumber)
        : locationNumber(locationNumber), levelNumber(levelNumber) {}

    constexpr bool operator==(const LevelCoordination&) const = default;
};

}  // namespace Orvik::Global
