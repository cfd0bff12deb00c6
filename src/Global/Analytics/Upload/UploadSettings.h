#pragma once

#include <vector>

#include "Global/Analytics/Upload/Uploader.h"

namespace Orvik::Global::Analytics {
class AppClient;
class StatsClient;
}  // namespace Orvik::Global::Analytics

namespace Orvik::Global::Analytics::Upload {

// Where each back-end uploads to, from the deployment settings beside the
// keys (environment variable, else analytics.json in the data folder):
//   statistics:    ORVIK_STATS_ENDPOINT  / statsEndpoint, signed with the service's keys
//   app analytics: ORVIK_APP_ENDPOINT    / appEndpoint, with ORVIK_APP_PROJECT_KEY / appProjectKey
// A back-end without an endpoint keeps its events in its outbox. One that
// cannot upload (no keys, a refused URL) says so once in the log, naming the
// setting, never a value.
class UploadSettings {
public:
    static constexpr const char* ENV_STATS_ENDPOINT = "ORVIK_STATS_ENDPOINT";
    static constexpr const char* SETTINGS_STATS_ENDPOINT = "statsEndpoint";
    static constexpr const char* ENV_APP_ENDPOINT = "ORVIK_APP_ENDPOINT";
    static constexpr const char* SETTINGS_APP_ENDPOINT = "appEndpoint";
    static constexpr const char* ENV_APP_PROJECT_KEY = "ORVIK_APP_PROJECT_KEY";
    static constexpr const char* SETTINGS_APP_PROJECT_KEY = "appProjectKey";

    // The channels the deployment configures, over these clients' outboxes.
    static std::vector<Uploader::Channel> Channels(StatsClient& stats, AppClient& app);
};

}  // namespace Orvik::Global::Analytics::Upload
