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
class AnalyticManager {
public:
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

private:
    std::vector<std::unique_ptr<IAnalytic>> InitAnalytics();

    bool ignoreEvents_;
    StatsAnalytic* stats_ = nullptr;  // back-end 1 inside analytics_, for the progression reports
    std::vector<std::unique_ptr<IAnalytic>> analytics_;
    std::unique_ptr<LevelProgression> levelProgress_;
};

}  // namespace Orvik::Global::Analytics
