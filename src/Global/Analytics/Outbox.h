#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Orvik::Global::Analytics {

// A back-end's outbox: every call the game makes to a service is appended as
// one JSON object per line, stamped with the time it was recorded. Nothing is
// lost while the device is offline, and QA can read exactly what was sent.
// File errors are logged, never thrown: analytics must not break the game.
class Outbox {
public:
    // Outboxes live in this folder under the data folder.
    static constexpr const char* FOLDER = "Outbox";

    explicit Outbox(std::filesystem::path file);

    // Data folder / "Outbox" / fileName, for the runtime in use.
    static std::filesystem::path InDataFolder(std::string_view fileName);

    // Appends {"time": ..., ...record} as one line; false when it could not be written.
    bool Append(const nlohmann::ordered_json& record);

    const std::filesystem::path& FilePath() const { return file_; }

    // The current UTC time as "2024-05-01T12:00:00.123Z".
    static std::string UtcNow();

private:
    bool WriteLine(const std::string& line);

    std::filesystem::path file_;
    // Only the first of a run of failures is logged, so a full disk does not
    // flood the log with one error per event.
    bool failing_ = false;
};

}  // namespace Orvik::Global::Analytics
