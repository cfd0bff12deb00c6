/*
 * Tracks one level attempt at a time and reports its start and end to the statistics client.
 * StartLevel and StopLevel must alternate: the started flag turns a repeated call of either into a
 * no-op. The last level's name outlives the attempt, because the next start uses it as its source.
 */
#include "Global/Analytics/LevelProgression.h"

#include "engine/Log.h"

namespace Orvik::Global::Analytics {

LevelProgression::LevelProgression(bool ignore, StatsClient* service) : ignore_(ignore), service_(service) {}

void LevelProgression::StartLevel(std::int32_t levelNumber) {
    if (ignore_ || isLevelStarted_) return;
    const std::string name = CreateLevelName(levelNumber);
    // The source is the level played before; replaying the same level has none.
    std::optional<std::string> source;
    // Playing levels 3, 3, 4 gives no source, no source, then "Level 3".
    if (lastLevelName_ && *lastLevelName_ != name) source = lastLevelName_;
    // Without a service the attempt is still tracked and logged.
    if (service_) service_->StartProgression(name, source);
    isLevelStarted_ = true;
    lastLevelName_ = name;
    Engine::Log::Info("Start Level " + name);
}

void LevelProgression::StopLevel(const ProgressionParams& progress) {
    if (ignore_ || !isLevelStarted_) return;
    // Leaving a level spends and earns nothing worth reporting.
    StatsClient::Resources spent, earned;
    if (!progress.playerExit) {
        spent = GetSpent(progress);
        earned = GetEarned(progress);
    }
    // Holds a value here, since the started flag is set only by StartLevel, which also stores the
    // name.
    const std::string& name = *lastLevelName_;
    if (service_) service_->EndProgression(name, progress.isComplete, spent, earned);
    isLevelStarted_ = false;
    Engine::Log::Info("Stop Level " + name);
}

std::string LevelProgression::CreateLevelName(std::int32_t levelNumber) {
    return "Level " + std::to_string(levelNumber);
}

StatsClient::Resources LevelProgression::GetSpent(const ProgressionParams& progress) {
    return {{"route", progress.route}};
}

// Zero still makes an entry: a loss without stars reports stars = 0, while an exit reports no
// resources at all.
StatsClient::Resources LevelProgression::GetEarned(const ProgressionParams& progress) {
    return {{"stars", progress.stars}};
}

}  // namespace Orvik::Global::Analytics
