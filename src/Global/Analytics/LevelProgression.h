#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Global/Analytics/ProgressionParams.h"
#include "Global/Analytics/StatsClient.h"

namespace Orvik::Global::Analytics {

// Reports each level attempt to the statistics service as a progression: a
// start when play begins and at most one end for it (won, lost or left).
// Levels are named by the number players see, "Level 3"; the caller turns a
// level's address into that number (the level progression's LocalToGlobal),
// so this reporter needs nothing of the player data.
class LevelProgression {
public:
    // `service` is back-end 1's client; none when analytics are switched off.
    explicit LevelProgression(bool ignore, StatsClient* service = nullptr);

    bool IsLevelStarted() const { return isLevelStarted_; }
    // The progression name of the most recent attempt; none before the first start.
    const std::optional<std::string>& LastLevelName() const { return lastLevelName_; }
    bool Ignore() const { return ignore_; }
    void SetIgnore(bool ignore) { ignore_ = ignore; }
    // Analytics were switched on or off: reports go to this client from now on.
    void Bind(bool ignore, StatsClient* service) {
        ignore_ = ignore;
        service_ = service;
    }

    // Opens an attempt for the level with this one-based number; ignored while one is open.
    void StartLevel(std::int32_t levelNumber);
    // Closes the open attempt; ignored when none is open.
    void StopLevel(const ProgressionParams& progress);

    static std::string CreateLevelName(std::int32_t levelNumber);
    static StatsClient::Resources GetSpent(const ProgressionParams& progress);
    static StatsClient::Resources GetEarned(const ProgressionParams& progress);

private:
    bool ignore_;
    StatsClient* service_;
    bool isLevelStarted_ = false;
    std::optional<std::string> lastLevelName_;
};

}  // namespace Orvik::Global::Analytics
