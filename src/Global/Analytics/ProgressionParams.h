#pragma once

#include <cstdint>

namespace Orvik::Global::Analytics {

// How a level attempt ended.
struct ProgressionParams {
    bool playerExit = false;  // the player left the level before it ended
    bool isComplete = false;  // the level was won
    std::int32_t route = 0;   // turns spent in the attempt
    std::int32_t stars = 0;   // stars earned
};

}  // namespace Orvik::Global::Analytics
