#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Global/Analytics/AnalyticParam.h"

namespace Orvik::Global::Analytics {

// Every event the game sends, with its parameters in their order, so callers
// cannot misspell a name or swap two numbers. "level" is always the level's
// one-based number within its location; the location is never sent.
class AnalyticEvents {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticParam> params;
    };

    static Event LevelEnter(std::int32_t level);
    static Event LevelWin(std::int32_t level, std::int32_t stars, std::int32_t turns, std::int32_t best);
    static Event LevelDefeat(std::int32_t level, std::int32_t turns);
    static Event LevelRestartGame(std::int32_t level);
    static Event LevelRestartEndgame(std::int32_t level);
    static Event LevelExit(std::int32_t level);
    static Event LevelRewind(std::int32_t level);
    static Event LevelTutor(std::int32_t level);
    static Event LevelUndo(std::int32_t level);
    static Event LevelHint(std::int32_t level);
    static Event LevelUnlock(std::int32_t level);
    static Event TestTimer(std::int32_t group);

    // The user property that holds the timer experiment's group as decimal text.
    static constexpr const char* TEST_TIMER_GROUP = "test_timer_group";
};

}  // namespace Orvik::Global::Analytics
