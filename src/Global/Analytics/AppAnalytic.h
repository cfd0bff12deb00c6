#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Global/Analytics/AppClient.h"
#include "Global/Analytics/IAnalytic.h"

namespace Orvik::Global::Analytics {

// Back-end 2, the app-analytics service. It needs no keys and no start-up call.
class AppAnalytic final : public IAnalytic {
public:
    AppAnalytic();

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;

    // Same length as the input; a parameter without a type gives an empty slot.
    static std::vector<std::optional<AppClient::Parameter>> ConvertParams(const std::vector<AnalyticParam>& analyticParams);
    // Integers are widened to 64 bits with their sign.
    static std::optional<AppClient::Parameter> ConvertParameter(const AnalyticParam& parameter);

    AppClient& Service() { return service_; }

private:
    AppClient service_;
};

}  // namespace Orvik::Global::Analytics
