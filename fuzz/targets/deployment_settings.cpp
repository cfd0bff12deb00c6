// The deployment settings file (the statistics service's keys, the upload
// endpoints and the app analytics' project key).
#include <cstdlib>

#include "FuzzSupport.h"
#include "Global/Analytics/StatsAnalytic.h"
#if defined(ORVIK_ANALYTICS_UPLOAD)
#include "Global/Analytics/Upload/Endpoint.h"
#include "Global/Analytics/Upload/UploadSettings.h"
#endif

// Stores the input as the settings file, reads the keys back through InitPlatformKeys and runs
// both format checks on them. Their results are dropped: a find is a crash, a sanitizer report or
// an escaping exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Orvik::Global::Analytics::StatsAnalytic;
    auto& sandbox = FuzzSupport::Sandbox::Get();
    ::unsetenv(StatsAnalytic::ENV_APP_ID);
    ::unsetenv(StatsAnalytic::ENV_SECRET_KEY);
    // Put truncates the file, so a 10-byte input after a 100-byte one leaves just its own 10
    // bytes.
    sandbox.Put(StatsAnalytic::SETTINGS_FILE, FuzzSupport::Text(data, size));
    const auto keys = StatsAnalytic::InitPlatformKeys();
    (void)StatsAnalytic::IsApplicationId(keys.applicationId);
    (void)StatsAnalytic::IsSecretKey(keys.secretKey);
#if defined(ORVIK_ANALYTICS_UPLOAD)
    using namespace Orvik::Global::Analytics;
    for (const auto& [env, key] : {std::pair{Upload::UploadSettings::ENV_STATS_ENDPOINT, Upload::UploadSettings::SETTINGS_STATS_ENDPOINT},
                                   std::pair{Upload::UploadSettings::ENV_APP_ENDPOINT, Upload::UploadSettings::SETTINGS_APP_ENDPOINT}}) {
        ::unsetenv(env);
        // A fresh string for each endpoint, so no message carries over from the first to the
        // second.
        std::string problem;
        (void)Upload::Endpoint::Parse(Deployment::Setting(env, key), &problem);
    }
#endif
    return 0;
}
