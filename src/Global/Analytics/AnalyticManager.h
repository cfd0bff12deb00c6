#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticParam.h"
#include "Global/Analytics/IAnalytic.h"
#include "Global/Analytics/LevelProgression.h"
#include "Global/Analytics/RunPermissions.h"
#include "Global/Analytics/Upload/Timing.h"

namespace Orvik::Global::Analytics {

class AppAnalytic;
class StatsAnalytic;
#if defined(ORVIK_ANALYTICS_UPLOAD)
namespace Upload {
class Uploader;
}
#endif

// The one entry point of game code into analytics: each event goes to every
// back-end, in order (statistics first, then app analytics), synchronously.
// With events ignored no back-end is even created and every call does nothing.
//
// Analytics run only with the player's consent (the settings switch) and when
// this run allows them: `orvik --no-analytics` and ORVIK_ANALYTICS=0 forbid
// them for the run. Switching them off removes the outboxes and the
// installation id, so nothing recorded before is kept or sent later.
//
// Only the game itself uploads (RunPermissions::uploads, in orvik's own play): the
// level tools and tests record but never send, unless a test enables uploads
// on a manager of its own, towards its own server. Uploads run while analytics
// are on and stop, before the outboxes are emptied, when they go off. A build
// with ORVIK_ANALYTICS_UPLOAD off has no uploader at all.
class AnalyticManager {
public:
    static constexpr const char* ENV_SWITCH = "ORVIK_ANALYTICS";

    explicit AnalyticManager(bool isIgnore, RunPermissions run = {});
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

    // False when `run` forbids analytics, or with ORVIK_ANALYTICS set to
    // "0", "off", "false" or "no".
    static bool AllowedThisRun(const RunPermissions& run = {});
    // Removes both back-ends' outboxes, their dropped counts and the
    // installation id from the data folder.
    static void EmptyOutboxes();

    // Uploads the outboxes to the deployment's endpoints whenever analytics
    // are on, from now on (nothing in a build without the uploader).
    void EnableUploads(Upload::Timing timing = {});
    // Whether an uploader is running now: analytics on, uploads enabled and
    // at least one endpoint usable.
    bool Uploading() const;

private:
    std::vector<std::unique_ptr<IAnalytic>> InitAnalytics();
    void StartUploads();
    void StopUploads();

    const RunPermissions run_;
    bool ignoreEvents_;
    StatsAnalytic* stats_ = nullptr;  // back-end 1 inside analytics_, for the progression reports
    AppAnalytic* app_ = nullptr;      // back-end 2 inside analytics_, for the uploader
    std::vector<std::unique_ptr<IAnalytic>> analytics_;
    std::unique_ptr<LevelProgression> levelProgress_;
    std::optional<Upload::Timing> uploadTiming_;  // set once uploads are enabled
#if defined(ORVIK_ANALYTICS_UPLOAD)
    // Reads the back-ends' outboxes: declared after them, so it stops first.
    std::unique_ptr<Upload::Uploader> uploader_;
#endif
};

}  // namespace Orvik::Global::Analytics
