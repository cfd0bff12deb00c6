#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Global/Analytics/Outbox.h"

namespace Orvik::Global::Analytics {

// Our client of the game-statistics service (back-end 1): custom events with
// typed parameters, user data and level progressions. Every call is recorded
// in its outbox, "stats.jsonl"; the service's keys stay in memory for the
// uploader and are never written there or logged.
class StatsClient {
public:
    static constexpr const char* OUTBOX_FILE = "stats.jsonl";

    // The service's own parameter set of a custom event, in the order added.
    class EventParams {
    public:
        using Value = std::variant<std::int32_t, double, std::string>;
        struct Entry {
            std::string key;
            Value value;
            bool operator==(const Entry&) const = default;
        };

        void AddParameter(std::string key, std::int32_t value) { entries_.push_back({std::move(key), value}); }
        void AddParameter(std::string key, double value) { entries_.push_back({std::move(key), value}); }
        void AddParameter(std::string key, std::string value) {
            entries_.push_back({std::move(key), std::move(value)});
        }
        const std::vector<Entry>& Entries() const { return entries_; }

    private:
        std::vector<Entry> entries_;
    };

    using Resources = std::map<std::string, std::int32_t>;

    explicit StatsClient(std::filesystem::path outboxFile);
    StatsClient(const StatsClient&) = delete;
    StatsClient& operator=(const StatsClient&) = delete;

    // Starts the client with the service's keys; empty keys mean the deployment
    // supplied none: everything is still recorded, nothing could be uploaded.
    void Start(std::string applicationId, std::string secretKey);
    bool IsStarted() const { return started_; }
    bool HasKeys() const { return !applicationId_.empty() && !secretKey_.empty(); }

    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const EventParams& params);
    void SetUserData(const std::string& key, const std::string& value);
    // A level attempt begins; `source` names what the player came from.
    void StartProgression(const std::string& name, const std::optional<std::string>& source);
    // The attempt ends; empty `spent`/`earned` are left out of the record.
    void EndProgression(const std::string& name, bool success, const Resources& spent, const Resources& earned);

    const std::filesystem::path& OutboxPath() const { return outbox_.FilePath(); }
    // The outbox the uploader sends from, and the keys it signs with.
    Outbox& Records() { return outbox_; }
    const std::string& ApplicationId() const { return applicationId_; }
    const std::string& SecretKey() const { return secretKey_; }

private:
    Outbox outbox_;
    bool started_ = false;
    std::string applicationId_;
    std::string secretKey_;
};

}  // namespace Orvik::Global::Analytics
