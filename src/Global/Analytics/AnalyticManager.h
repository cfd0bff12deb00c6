#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticParam.h"
#include "Global/Analytics/IAnalytic.h"
#include "Global/Analytics/LevelProgression.h"

namespace Orvik::Global::Analytics {

class StatsAnalytic;

// The one entry point of game code into analytics: each event goes to every
// back-end, in order (statistics first, then app analytics), synchronously.
// With events ignored no back-end is even created and every call does nothing.
//
// Analytics run only with the player's consent (the settings switch) and when
// this run allows them: `orvik --no-analytics` and ORVIK_ANALYTICS=0 forbid
// them for the run. Switching them off removes the outboxes and the
// installation id, so nothing recorded before is kept or sent later.
class AnalyticManager {
public:
    static constexpr const char* ENV_SWITCH = "ORVIK_ANALYTICS";

    explicit AnalyticManager(bool isIgnore);
    ~AnalyticManager();
    AnalyticManager(const AnalyticManager&) = delete;
    AnalyticManager& operator=(const AnalyticManager&) = delete;

    bool IgnoreEvents() const { return ignoreEvents_; }
    // The back-ends; empty when events are ignored.
    const std::vector<std::unique_ptr<IAnalytic>>& Analytics() const { return analytics_; }
    LevelProgression& LevelProgress() { return *levelProgress_; }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams);
    void LogEvent(const AnalyticEvents::Event& event) { LogEvent(event.name, event.params); }
    void SetUserProperty(const std::string& key, const std::string& value);

    // The player's consent changed (or was read at start-up): back-ends are
    // made when analytics go on, removed with their outboxes when they go off.
    // Without this run's permission they stay off whatever the consent.
    void SetConsent(bool consent);

    // False for the whole run after ForbidThisRun, or with ORVIK_ANALYTICS
    // set to "0", "off", "false" or "no".
    static bool AllowedThisRun();
    // The game's --no-analytics; set before the root starts.
    static void ForbidThisRun();
    // Removes both back-ends' outboxes, their dropped counts and the
    // installation id from the data folder.
    static void EmptyOutboxes();

private:
    std::vector<std::unique_ptr<IAnalytic>> InitAnalytics();

    bool ignoreEvents_;
    StatsAnalytic* stats_ = nullptr;  // back-end 1 inside analytics_, for the progression reports
    std::vector<std::unique_ptr<IAnalytic>> analytics_;
    std::unique_ptr<LevelProgression> levelProgress_;
};

}  // namespace Orvik::Global::Analytics
