/*
 * Creates the back-ends once, at construction, then repeats each call to them in list order. The
 * level progression reporter bypasses that list and writes straight to the statistics client,
 * through a pointer borrowed from the first back-end.
 */
#include "Global/Analytics/AnalyticManager.h"

#include "Global/Analytics/AppAnalytic.h"
#include "Global/Analytics/StatsAnalytic.h"

namespace Orvik::Global::Analytics {

// Members initialise in declaration order, which this relies on: InitAnalytics() reads
// ignoreEvents_ and fills stats_, and only then is stats_ read for the reporter. Moving stats_
// below analytics_ would reset it to null.
AnalyticManager::AnalyticManager(bool isIgnore)
    : ignoreEvents_(isIgnore),
      analytics_(InitAnalytics()),
      levelProgress_(std::make_unique<LevelProgression>(ignoreEvents_, stats_ ? &stats_->Service() : nullptr)) {}

AnalyticManager::~AnalyticManager() = default;

std::vector<std::unique_ptr<IAnalytic>> AnalyticManager::InitAnalytics() {
    std::vector<std::unique_ptr<IAnalytic>> backEnds;
    if (ignoreEvents_) return backEnds;
    auto stats = std::make_unique<StatsAnalytic>();
    // Taken before the move below empties the local pointer; analytics_ keeps ownership.
    stats_ = stats.get();
    backEnds.push_back(std::move(stats));
    backEnds.push_back(std::make_unique<AppAnalytic>());
    return backEnds;
}

void AnalyticManager::LogEvent(const std::string& name) {
    if (ignoreEvents_) return;
    for (auto& backEnd : analytics_) backEnd->LogEvent(name);
}

void AnalyticManager::LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams) {
    if (ignoreEvents_) return;
    for (auto& backEnd : analytics_) backEnd->LogEvent(name, analyticParams);
}

void AnalyticManager::SetUserProperty(const std::string& key, const std::string& value) {
    if (ignoreEvents_) return;
    for (auto& backEnd : analytics_) backEnd->SetUserProperty(key, value);
}

}  // namespace Orvik::Global::Analytics
