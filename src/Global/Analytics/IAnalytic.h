#pragma once

#include <string>
#include <vector>

#include "Global/Analytics/AnalyticParam.h"

namespace Orvik::Global::Analytics {

// One analytics back-end. The manager hands every event to each back-end
// through this interface; each converts the parameters to its service's form.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

}  // namespace Orvik::Global::Analytics
