/*
 * Turns events and user properties into JSON records and appends them to an outbox, which stamps
 * and stores them. Both event overloads end in one path that converts the typed parameters one at
 * a time.
 */
#include "Global/Analytics/AppClient.h"

namespace Orvik::Global::Analytics {

namespace {
nlohmann::ordered_json TypedValue(const AppClient::Parameter& p) {
    nlohmann::ordered_json out = {{"name", p.name}};
    if (const auto* s = std::get_if<std::string>(&p.value)) {
        out["type"] = "string";
        out["value"] = *s;
    } else if (const auto* d = std::get_if<double>(&p.value)) {
        out["type"] = "double";
        out["value"] = *d;
    } else {
        out["type"] = "int64";
        out["value"] = std::get<std::int64_t>(p.value);
    }
    return out;
}
}  // namespace

// True makes the outbox stamp records with ids; Outbox::Oldest skips a record that has none.
AppClient::AppClient(std::filesystem::path outboxFile) : outbox_(std::move(outboxFile), true) {}

void AppClient::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AppClient::LogEvent(const std::string& name, const std::vector<std::optional<Parameter>>& params) {
    // Made an array explicitly: a default JSON value is null, so an event without parameters would
    // record null instead of [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& p : params)
        if (p) list.push_back(TypedValue(*p));
    outbox_.Append({{"call", "event"}, {"name", name}, {"params", std::move(list)}});
}

void AppClient::SetUserProperty(const std::string& key, const std::string& value) {
    outbox_.Append({{"call", "user_property"}, {"key", key}, {"value", value}});
}

}  // namespace Orvik::Global::Analytics
