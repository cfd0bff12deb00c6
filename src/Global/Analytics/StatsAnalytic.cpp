/*
 * Passes events and user properties to the statistics client, translating parameters to its form.
 * The constructor fetches the two keys, checks their shape and starts the client, with empty keys
 * when either one fails the check. Later calls go straight to that client, and an event's
 * parameters are all converted before the event is sent.
 */
#include "Global/Analytics/StatsAnalytic.h"

#include <cctype>
#include <stdexcept>

#include "engine/Log.h"

namespace Orvik::Global::Analytics {

StatsAnalytic::StatsAnalytic() : service_(Outbox::InDataFolder(StatsClient::OUTBOX_FILE)) {
    PlatformKeys keys = InitPlatformKeys();
    // The warning names where keys come from, never what they are.
    const char* problem = nullptr;
    // Emptiness is tested first, because an empty key would also fail the shape checks and be
    // reported as malformed.
    if (keys.applicationId.empty() || keys.secretKey.empty()) problem = "are not set";
    else if (!IsApplicationId(keys.applicationId) || !IsSecretKey(keys.secretKey)) problem = "are malformed";
    if (problem) {
        Engine::Log::Warning(std::string("[Analytics] statistics service keys ") + problem + " (" + ENV_APP_ID +
                             " and " + ENV_SECRET_KEY + ", or " + SETTINGS_FILE +
                             " in the data folder); events are kept in the outbox only");
        // Both are blanked even if only one is bad, so Start gets either two well-formed keys or
        // two empty ones.
        keys = {};
    }
    service_.Start(std::move(keys.applicationId), std::move(keys.secretKey));
}

StatsAnalytic::PlatformKeys StatsAnalytic::InitPlatformKeys() {
    return {Deployment::Setting(ENV_APP_ID, SETTINGS_APP_ID), Deployment::Setting(ENV_SECRET_KEY, SETTINGS_SECRET_KEY)};
}

bool StatsAnalytic::IsApplicationId(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The 36 characters are 32 hex digits and 4 hyphens; groups of 8, 4, 4 and 4 put the
        // hyphens at 8, 13, 18 and 23.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

bool StatsAnalytic::IsSecretKey(std::string_view text) {
    if (text.size() != 32) return false;
    // isalnum is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

void StatsAnalytic::LogEvent(const std::string& name) { service_.SendEvent(name); }

void StatsAnalytic::LogEvent(const std::string& name, const std::vector<AnalyticParam>& analyticParams) {
    // One parameter without a type makes the conversion throw, and then SendEvent is not called
    // for this event at all.
    service_.SendEvent(name, ConvertParams(analyticParams));
}

void StatsAnalytic::SetUserProperty(const std::string& key, const std::string& value) {
    service_.SetUserData(key, value);
}

StatsClient::EventParams StatsAnalytic::ConvertParams(const std::vector<AnalyticParam>& analyticParams) {
    StatsClient::EventParams custom;
    for (const auto& param : analyticParams) AddParameter(custom, param);
    return custom;
}

void StatsAnalytic::AddParameter(StatsClient::EventParams& custom, const AnalyticParam& param) {
    switch (param.Type()) {
        case AnalyticParam::ParamType::Int: custom.AddParameter(param.Key(), param.IntData()); return;
        case AnalyticParam::ParamType::Double: custom.AddParameter(param.Key(), param.DoubleData()); return;
        case AnalyticParam::ParamType::String: custom.AddParameter(param.Key(), param.StringData()); return;
        case AnalyticParam::ParamType::None: break;
    }
    throw std::invalid_argument("Event parameter type underfined");
}

}  // namespace Orvik::Global::Analytics
