#include "Global/Analytics/Outbox.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/App.h"
#include "engine/Log.h"

namespace Orvik::Global::Analytics {

Outbox::Outbox(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path Outbox::InDataFolder(std::string_view fileName) {
    return Engine::App::DataFolder() / FOLDER / std::string(fileName);
}

std::string Outbox::UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char result[48];
    std::snprintf(result, sizeof result, "%.*s.%03dZ", static_cast<int>(n), text, static_cast<int>(millis));
    return result;
}

bool Outbox::Append(const nlohmann::ordered_json& record) {
    nlohmann::ordered_json line = {{"time", UtcNow()}};
    for (auto it = record.begin(); it != record.end(); ++it) line[it.key()] = it.value();
    // Game text may hold invalid UTF-8 (a broken locale string); it is replaced,
    // not allowed to throw out of an analytics call.
    return WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool Outbox::WriteLine(const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);

    // A process killed in the middle of a write leaves a line without its end;
    // close it first, so the torn line does not swallow this record too.
    bool needsBreak = false;
    if (std::ifstream in(file_, std::ios::binary | std::ios::ate); in && in.tellg() > 0) {
        in.seekg(-1, std::ios::end);
        needsBreak = in.get() != '\n';
    }

    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (out) {
        if (needsBreak) out.put('\n');
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
        out.flush();
    }
    if (!out) {
        if (!failing_) Engine::Log::Error("[Outbox] cannot append to " + file_.string());
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

}  // namespace Orvik::Global::Analytics
