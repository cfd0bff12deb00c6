/*
 * Turns each statistics call into one JSON record and appends it to the outbox for the uploader;
 * nothing here touches the network. A record opens with a "call" field that tells the kinds apart,
 * followed by that call's own fields. Recording does not depend on Start: the other methods append
 * whether or not it has run.
 */
#include "Global/Analytics/StatsClient.h"

namespace Orvik::Global::Analytics {

namespace {
// Names the type beside the value, so a reader that treats all JSON numbers alike can still tell a
// double from an int. Key "stars" with the int 3 gives {"key":"stars","type":"int","value":3}.
nlohmann::ordered_json TypedValue(const std::string& key, const StatsClient::EventParams::Value& value) {
    nlohmann::ordered_json out = {{"key", key}};
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        out["type"] = "int";
        out["value"] = *i;
    } else if (const auto* d = std::get_if<double>(&value)) {
        out["type"] = "double";
        out["value"] = *d;
    } else {
        out["type"] = "string";
        out["value"] = std::get<std::string>(value);
    }
    return out;
}
}  // namespace

StatsClient::StatsClient(std::filesystem::path outboxFile) : outbox_(std::move(outboxFile), true) {}

void StatsClient::Start(std::string applicationId, std::string secretKey) {
    // Both keys must be stored before the record is built, because HasKeys reads them; one empty
    // key is enough to record false.
    applicationId_ = std::move(applicationId);
    secretKey_ = std::move(secretKey);
    started_ = true;
    // Only whether keys are present is recorded, never the keys themselves.
    outbox_.Append({{"call", "start"}, {"keys", HasKeys()}});
}

void StatsClient::SendEvent(const std::string& name) { SendEvent(name, EventParams{}); }

void StatsClient::SendEvent(const std::string& name, const EventParams& params) {
    // An array rather than an object keeps the order of adding and lets a repeated key appear
    // twice. Without parameters it is written as [], not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : params.Entries()) list.push_back(TypedValue(entry.key, entry.value));
    outbox_.Append({{"call", "event"}, {"name", name}, {"params", std::move(list)}});
}

void StatsClient::SetUserData(const std::string& key, const std::string& value) {
    outbox_.Append({{"call", "user_data"}, {"key", key}, {"value", value}});
}

void StatsClient::StartProgression(const std::string& name, const std::optional<std::string>& source) {
    nlohmann::ordered_json record = {{"call", "progression_start"}, {"name", name}};
    // Without a source the field is absent, not null; an empty string that was passed is still
    // written.
    if (source) record["source"] = *source;
    outbox_.Append(record);
}

void StatsClient::EndProgression(const std::string& name, bool success, const Resources& spent,
                                 const Resources& earned) {
    nlohmann::ordered_json record = {{"call", "progression_end"}, {"name", name}, {"success", success}};
    if (!spent.empty()) record["spent"] = spent;
    if (!earned.empty()) record["earned"] = earned;
    outbox_.Append(record);
}

}  // namespace Orvik::Global::Analytics
