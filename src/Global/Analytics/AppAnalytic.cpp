/*
 * Translates the game's events into the app client's parameter form and passes them on. Each
 * parameter becomes one optional slot, and the client drops the empty slots when it writes the
 * record. The outbox path is fixed at construction, from the data folder of that moment.
 */
#include "Global/Analytics/AppAnalytic.h"

#include <cstdint>

namespace Orvik::Global::Analytics {

AppAnalytic::AppAnalytic() : service_(Outbox::InDataFolder(AppClient::OUTBOX_FILE)) {}

void AppAnalytic::LogEvent(const std::string& name) { service_.LogEvent(name); }

void AppAnalytic::LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams) {
    service_.LogEvent(name, ConvertParams(analyticParams));
}

void AppAnalytic::SetUserProperty(const std::string& key, const std::string& value) {
    service_.SetUserProperty(key, value);
}

std::vector<std::optional<AppClient::Parameter>> AppAnalytic::ConvertParams(
    const std::vector<AnalyticParam>& analyticParams) {
    std::vector<std::optional<AppClient::Parameter>> out;
    out.reserve(analyticParams.size());
    for (const auto& param : analyticParams) out.push_back(ConvertParameter(param));
    return out;
}

std::optional<AppClient::Parameter> AppAnalytic::ConvertParameter(const AnalyticParam& parameter) {
    switch (parameter.Type()) {
        case AnalyticParam::ParamType::String: return AppClient::Parameter{parameter.Key(), parameter.StringData()};
        case AnalyticParam::ParamType::Double: return AppClient::Parameter{parameter.Key(), parameter.DoubleData()};
        case AnalyticParam::ParamType::Int:
            // The cast names the variant's integer alternative outright, so the value is not left
            // to a choice between double and integer.
            return AppClient::Parameter{parameter.Key(), static_cast<std::int64_t>(parameter.IntData())};
        case AnalyticParam::ParamType::None: break;
    }
    // Reached by a parameter built from a key alone; the rest of its event is still recorded.
    return std::nullopt;
}

}  // namespace Orvik::Global::Analytics
