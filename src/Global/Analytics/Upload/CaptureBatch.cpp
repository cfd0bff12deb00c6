/*
 * Translates outbox records into capture events and wraps them in one request body. Encode passes
 * each record through Event, adds a report of dropped records if there are some, and dumps the
 * whole together with the project key, leaving the request's own headers empty. Event ids and
 * times come from the records, so a retry repeats them, while the sending time is taken anew on
 * each call.
 */
#include "Global/Analytics/Upload/CaptureBatch.h"

#include <cstdio>

#include "Global/Analytics/Outbox.h"
#include "Utils/Storage/Sha256.h"

namespace Orvik::Global::Analytics::Upload {

namespace {

// A missing field and one of another type both give an empty string, so an incomplete record
// yields empty fields instead of an exception.
std::string Text(const nlohmann::ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A version 4 style UUID made from a digest of `seed`: the same seed, the same id.
std::string DerivedId(const std::string& seed) {
    auto digest = Utils::Storage::Sha256(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    // The high four bits become the UUID version, 4: 0xAB turns into 0x4B.
    digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the UUID variant: 0xFF turns into 0xBF.
    digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
    std::string text;
    char hex[3];
    // Only the first 16 digest bytes are used. Dashes before bytes 4, 6, 8 and 10 give the usual
    // 8-4-4-4-12 digits.
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02x", digest[static_cast<std::size_t>(i)]);
        text += hex;
    }
    return text;
}

}  // namespace

CaptureBatch::CaptureBatch(std::string projectKey) : projectKey_(std::move(projectKey)) {}

nlohmann::ordered_json CaptureBatch::Event(const nlohmann::ordered_json& record) {
    const std::string call = Text(record, "call");
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    std::string name = call;
    if (call == "event") {
        name = Text(record, "name");
        // Only parameters with a string name and a value are carried over. They become keys of one
        // object, so of two with the same name the later one wins.
        if (const auto params = record.find("params"); params != record.end() && params->is_array())
            for (const auto& param : *params)
                if (param.is_object() && param.contains("name") && param["name"].is_string() && param.contains("value"))
                    properties[param["name"].get<std::string>()] = param["value"];
    } else if (call == "user_property") {
        name = "$set";
        properties["$set"] = {{Text(record, "key"), record.value("value", nlohmann::ordered_json())}};
    } else {
        // Any other call keeps its own fields as properties.
        for (auto it = record.begin(); it != record.end(); ++it)
            if (it.key() != "time" && it.key() != "id" && it.key() != "install" && it.key() != "call")
                properties[it.key()] = it.value();
    }
    // Records without an installation id all share one fixed text, so distinct_id is not sent
    // empty on their account.
    const std::string install = Text(record, "install");
    return {{"event", name},
            {"uuid", Text(record, "id")},
            {"distinct_id", install.empty() ? std::string("unknown installation") : install},
            {"timestamp", Text(record, "time")},
            {"properties", std::move(properties)}};
}

Request CaptureBatch::Encode(const Batch& batch) const {
    const std::string sent = Outbox::UtcNow();
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const auto& record : batch.records) events.push_back(Event(record));
    // The report borrows its id and installation from the first event, so a batch without records
    // reports no count. With a first uuid of "a" the seed is "outbox_dropped:a".
    if (batch.dropped > 0 && !events.empty()) {
        // This reference is read while the new element is being built, before push_back can move
        // the array's storage. It must not be used after that call.
        const nlohmann::ordered_json& first = events.front();
        events.push_back({{"event", DROPPED_EVENT},
                          {"uuid", DerivedId(std::string(DROPPED_EVENT) + ":" + first["uuid"].get<std::string>())},
                          {"distinct_id", first["distinct_id"]},
                          {"timestamp", sent},
                          {"properties", {{"count", batch.dropped}}}});
    }
    Request request;
    request.body = Dump({{"api_key", projectKey_}, {"sent_at", sent}, {"batch", std::move(events)}});
    return request;
}

}  // namespace Orvik::Global::Analytics::Upload
