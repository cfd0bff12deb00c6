#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Global/Analytics/Deployment.h"
#include "Global/Analytics/IAnalytic.h"
#include "Global/Analytics/StatsClient.h"

namespace Orvik::Global::Analytics {

// Back-end 1, the game-statistics service. Its application id and secret key
// are deployment settings: the environment variables ORVIK_STATS_APP_ID and
// ORVIK_STATS_SECRET_KEY, else the file "analytics.json" in the data folder.
// They never appear in code, in the log or in the outbox.
class StatsAnalytic final : public IAnalytic {
public:
    static constexpr const char* SETTINGS_FILE = Deployment::SETTINGS_FILE;
    static constexpr const char* SETTINGS_APP_ID = "statsApplicationId";
    static constexpr const char* SETTINGS_SECRET_KEY = "statsSecretKey";
    static constexpr const char* ENV_APP_ID = "ORVIK_STATS_APP_ID";
    static constexpr const char* ENV_SECRET_KEY = "ORVIK_STATS_SECRET_KEY";

    struct PlatformKeys {
        std::string applicationId;
        std::string secretKey;
    };

    // Starts the service with the deployment's keys; without valid keys it logs
    // one warning (naming no value) and the service still records every call.
    StatsAnalytic();

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;

    // The keys from the environment (each variable wins over the file's entry)
    // and the settings file; empty strings for what neither supplies.
    static PlatformKeys InitPlatformKeys();
    // A UUID in text form: hex groups of 8, 4, 4, 4 and 12 digits joined by hyphens.
    static bool IsApplicationId(std::string_view text);
    // 32 letters (either case) and digits.
    static bool IsSecretKey(std::string_view text);

    static StatsClient::EventParams ConvertParams(const std::vector<AnalyticParam>& analyticParams);
    // Throws std::invalid_argument("Event parameter type underfined") for a parameter without a type.
    static void AddParameter(StatsClient::EventParams& custom, const AnalyticParam& param);

    // The service's progression interface, which the level progression reporter talks to directly.
    StatsClient& Service() { return service_; }

private:
    StatsClient service_;
};

}  // namespace Orvik::Global::Analytics
