#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Global/Analytics/Outbox.h"

namespace Orvik::Global::Analytics {

// Our client of the app-analytics service (back-end 2): events with typed
// parameters and user properties, each call recorded in its outbox, "app.jsonl".
class AppClient {
public:
    static constexpr const char* OUTBOX_FILE = "app.jsonl";

    // The service's parameter: text, double or 64-bit integer.
    struct Parameter {
        using Value = std::variant<std::string, double, std::int64_t>;
        std::string name;
        Value value;
        bool operator==(const Parameter&) const = default;
    };

    explicit AppClient(std::filesystem::path outboxFile);
    AppClient(const AppClient&) = delete;
    AppClient& operator=(const AppClient&) = delete;

    void LogEvent(const std::string& name);
    // Empty slots (parameters the service has no type for) are skipped.
    void LogEvent(const std::string& name, const std::vector<std::optional<Parameter>>& params);
    void SetUserProperty(const std::string& key, const std::string& value);

    const std::filesystem::path& OutboxPath() const { return outbox_.FilePath(); }
    // The outbox the uploader sends from.
    Outbox& Records() { return outbox_; }

private:
    Outbox outbox_;
};

}  // namespace Orvik::Global::Analytics
