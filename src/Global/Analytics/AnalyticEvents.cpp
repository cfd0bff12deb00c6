/*
 * Builds the analytics events as plain values, a name plus an ordered parameter list. Nothing is
 * sent here: the caller passes the result to AnalyticManager::LogEvent, which hands both parts to
 * the back-ends. Events whose only parameter is the level share one helper, and the others spell
 * out their lists.
 */
#include "Global/Analytics/AnalyticEvents.h"

namespace Orvik::Global::Analytics {

namespace {
// LevelUndo(4), for example, yields the name "level_undo" with the single parameter level = 4.
AnalyticEvents::Event WithLevel(const char* name, std::int32_t level) { return {name, {AnalyticParam("level", level)}}; }
}  // namespace

AnalyticEvents::Event AnalyticEvents::LevelEnter(std::int32_t level) { return WithLevel("level_enter", level); }

AnalyticEvents::Event AnalyticEvents::LevelWin(std::int32_t level, std::int32_t stars, std::int32_t turns,
                                               std::int32_t best) {
    // All four arguments have the same type, so the compiler cannot notice a swap; each key must
    // stay paired with its own argument.
    return {"level_win",
            {AnalyticParam("level", level), AnalyticParam("stars", stars), AnalyticParam("turns", turns),
             AnalyticParam("best", best)}};
}

AnalyticEvents::Event AnalyticEvents::LevelDefeat(std::int32_t level, std::int32_t turns) {
    return {"level_defeat", {AnalyticParam("level", level), AnalyticParam("turns", turns)}};
}

AnalyticEvents::Event AnalyticEvents::LevelRestartGame(std::int32_t level) {
    return WithLevel("level_restart_game", level);
}

AnalyticEvents::Event AnalyticEvents::LevelRestartEndgame(std::int32_t level) {
    return WithLevel("level_restart_endgame", level);
}

AnalyticEvents::Event AnalyticEvents::LevelExit(std::int32_t level) { return WithLevel("level_exit", level); }
AnalyticEvents::Event AnalyticEvents::LevelRewind(std::int32_t level) { return WithLevel("level_rewind", level); }
AnalyticEvents::Event AnalyticEvents::LevelTutor(std::int32_t level) { return WithLevel("level_tutor", level); }
AnalyticEvents::Event AnalyticEvents::LevelUndo(std::int32_t level) { return WithLevel("level_undo", level); }
AnalyticEvents::Event AnalyticEvents::LevelHint(std::int32_t level) { return WithLevel("level_hint", level); }
AnalyticEvents::Event AnalyticEvents::LevelUnlock(std::int32_t level) { return WithLevel("level_unlock", level); }

AnalyticEvents::Event AnalyticEvents::TestTimer(std::int32_t group) {
    // The group travels as a number here, unlike the user property, which holds it as text.
    return {"test_timer", {AnalyticParam("group", group)}};
}

}  // namespace Orvik::Global::Analytics
