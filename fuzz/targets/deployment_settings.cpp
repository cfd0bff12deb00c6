// The deployment settings file (the statistics service's keys).
#include <cstdlib>

#include "FuzzSupport.h"
#include "Global/Analytics/StatsAnalytic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Orvik::Global::Analytics::StatsAnalytic;
    auto& sandbox = FuzzSupport::Sandbox::Get();
    ::unsetenv(StatsAnalytic::ENV_APP_ID);
    ::unsetenv(StatsAnalytic::ENV_SECRET_KEY);
    sandbox.Put(StatsAnalytic::SETTINGS_FILE, FuzzSupport::Text(data, size));
    const auto keys = StatsAnalytic::InitPlatformKeys();
    (void)StatsAnalytic::IsApplicationId(keys.applicationId);
    (void)StatsAnalytic::IsSecretKey(keys.secretKey);
    return 0;
}
