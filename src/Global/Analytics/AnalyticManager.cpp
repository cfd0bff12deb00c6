/*
 * Switches analytics on or off and passes events on to the back-ends. Consent and the run's
 * permission combine into one ignore flag, which decides whether back-ends exist. The manager owns
 * them in a list and also keeps plain pointers to both, for the level progression and the
 * uploader. Whenever that flag flips, uploader, back-ends and progression binding are renewed in a
 * fixed order.
 */
#include "Global/Analytics/AnalyticManager.h"

#include <cstdlib>
#include <string>

#include "Global/Analytics/AppAnalytic.h"
#include "Global/Analytics/EventIds.h"
#include "Global/Analytics/StatsAnalytic.h"
#if defined(ORVIK_ANALYTICS_UPLOAD)
#include "Global/Analytics/Upload/UploadSettings.h"
#include "Global/Analytics/Upload/Uploader.h"
#endif

namespace Orvik::Global::Analytics {

bool AnalyticManager::AllowedThisRun(const RunPermissions& run) {
    if (run.analyticsForbidden) return false;
    const char* value = std::getenv(ENV_SWITCH);
    if (!value) return true;
    const std::string text(value);
    // The match is exact and case-sensitive, so "off" forbids analytics but "OFF" does not.
    return !(text == "0" || text == "off" || text == "false" || text == "no");
}

void AnalyticManager::EmptyOutboxes() {
    Outbox(Outbox::InDataFolder(StatsClient::OUTBOX_FILE)).Clear();
    Outbox(Outbox::InDataFolder(AppClient::OUTBOX_FILE)).Clear();
    std::error_code ec;
    // With the error code overload, a file that is already gone raises no exception.
    std::filesystem::remove(EventIds::InstallFile(), ec);
}

void AnalyticManager::SetConsent(bool consent) {
    const bool ignore = !consent || !AllowedThisRun(run_);
    if (ignore == ignoreEvents_) {
        // Off already: an outbox left from an earlier run with consent goes too.
        if (ignore) EmptyOutboxes();
        return;
    }
    ignoreEvents_ = ignore;
    // The uploader reads the outboxes: it goes before them.
    StopUploads();
    // Both pointers refer to objects owned by analytics_, so they are cleared along with it;
    // InitAnalytics sets them again when analytics go on.
    stats_ = nullptr;
    app_ = nullptr;
    analytics_.clear();
    if (ignore) EmptyOutboxes();
    else analytics_ = InitAnalytics();
    StartUploads();
    // Comes last because the progression must point at the new statistics service, or at null when
    // events are ignored.
    levelProgress_->Bind(ignoreEvents_, stats_ ? &stats_->Service() : nullptr);
}

// Members initialise in declaration order. InitAnalytics reads ignoreEvents_ and fills stats_,
// which the progression then uses, so moving these declarations would break construction.
AnalyticManager::AnalyticManager(bool isIgnore, RunPermissions run)
    : run_(run),
      ignoreEvents_(isIgnore || !AllowedThisRun(run_)),
      analytics_(InitAnalytics()),
      levelProgress_(std::make_unique<LevelProgression>(ignoreEvents_, stats_ ? &stats_->Service() : nullptr)) {}

AnalyticManager::~AnalyticManager() { StopUploads(); }

void AnalyticManager::EnableUploads(Upload::Timing timing) {
    // Remembered even while analytics are off, so that a later SetConsent can start the uploader.
    uploadTiming_ = timing;
    StopUploads();
    StartUploads();
}

#if defined(ORVIK_ANALYTICS_UPLOAD)
void AnalyticManager::StartUploads() {
    if (ignoreEvents_ || !uploadTiming_ || !stats_ || !app_) return;
    auto channels = Upload::UploadSettings::Channels(stats_->Service(), app_->Service());
    if (channels.empty()) return;
    uploader_ = std::make_unique<Upload::Uploader>(std::move(channels), *uploadTiming_);
}

void AnalyticManager::StopUploads() { uploader_.reset(); }

bool AnalyticManager::Uploading() const { return uploader_ != nullptr; }
#else
void AnalyticManager::StartUploads() {}
void AnalyticManager::StopUploads() {}
bool AnalyticManager::Uploading() const { return false; }
#endif

std::vector<std::unique_ptr<IAnalytic>> AnalyticManager::InitAnalytics() {
    std::vector<std::unique_ptr<IAnalytic>> backEnds;
    if (ignoreEvents_) return backEnds;
    auto stats = std::make_unique<StatsAnalytic>();
    // The plain pointer is taken before the move; moving a unique_ptr leaves the object at its
    // address, so it stays valid inside the list.
    stats_ = stats.get();
    backEnds.push_back(std::move(stats));
    auto app = std::make_unique<AppAnalytic>();
    app_ = app.get();
    backEnds.push_back(std::move(app));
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
