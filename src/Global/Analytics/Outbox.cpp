/*
 * Stores records as lines of JSON in a file shared between threads. An append puts its line in an
 * in-memory queue and tries for the file lock; if it gets the lock it writes the queue, otherwise
 * the thread holding the file does so on release. Reading the oldest records, removing and
 * clearing wait for that lock through Holding, whose destructor also writes the queue. The private
 * file helpers do not lock the file first but count on the caller holding it, since fileMutex_ is
 * not recursive. lines_ follows the file's line count, so an append need not recount the file to
 * know when to trim.
 */
#include "Global/Analytics/Outbox.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include <algorithm>
#include <set>

#include "Global/Analytics/EventIds.h"
#include "engine/App.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Orvik::Global::Analytics {

// A cap of 0 becomes 1, so trimming leaves at least the newest record.
Outbox::Outbox(std::filesystem::path file, bool identified, std::size_t maxRecords)
    : file_(std::move(file)), identified_(identified), maxRecords_(std::max<std::size_t>(maxRecords, 1)) {}

Outbox::~Outbox() { Holding hold(*this); }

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
    if (identified_) {
        line["id"] = EventIds::NewId();
        const std::string install = EventIds::InstallId(file_.parent_path() / EventIds::INSTALL_FILE);
        if (!install.empty()) line["install"] = install;
    }
    // Copied after the stamps, so a field of the record named time, id or install replaces the
    // stamp but keeps its place in the line.
    for (auto it = record.begin(); it != record.end(); ++it) line[it.key()] = it.value();
    // Game text may hold invalid UTF-8 (a broken locale string); it is replaced,
    // not allowed to throw out of an analytics call.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    {
        std::lock_guard lock(queueMutex_);
        queued_.push_back(std::move(text));
    }
    // The line must be in the queue before this attempt: if it fails, the holder looks at the
    // queue again after unlocking and finds the line there.
    if (!fileMutex_.try_lock()) return true;  // the holder writes it
    return ReleaseFile();
}

bool Outbox::WriteQueued() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(queueMutex_);
        // Swapped out so that queueMutex_ is free during the disk writes and appends on other
        // threads do not wait for them.
        lines.swap(queued_);
    }
    bool written = true;
    // WriteLine stands first in the condition, so one failed line does not keep the later ones
    // from being tried.
    for (const auto& line : lines) written = WriteLine(line) && written;
    return written;
}

// Call with the file held; on return this thread no longer holds it. The queue is checked after
// the unlock because a line can be queued between WriteQueued's swap and the unlock, when its own
// try_lock still fails.
bool Outbox::ReleaseFile() {
    bool written = true;
    for (;;) {
        written = WriteQueued() && written;
        fileMutex_.unlock();
        {
            std::lock_guard lock(queueMutex_);
            if (queued_.empty()) return written;
        }
        // A line came after the last look: write it too, unless whoever has
        // the file now will.
        if (!fileMutex_.try_lock()) return written;
    }
}

bool Outbox::WriteLine(const std::string& line) {
    // Counted before the write, or the new line would count twice, here and at the increment
    // below.
    if (!lines_) lines_ = ReadLines().size();
    std::error_code ec;
    Engine::Files::CreatePrivateFolders(file_.parent_path(), ec);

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
    if (++*lines_ > maxRecords_) Trim();
    return true;
}

std::vector<std::string> Outbox::ReadLines() const {
    std::vector<std::string> lines;
    std::ifstream in(file_, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

bool Outbox::Rewrite(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    // Atomically: a crash mid-rewrite leaves the old file whole, never half of it.
    if (!Engine::Files::WriteAtomically(file_, text)) {
        Engine::Log::Error("[Outbox] cannot rewrite " + file_.string());
        return false;
    }
    lines_ = lines.size();
    return true;
}

void Outbox::Trim() {
    auto lines = ReadLines();
    if (lines.size() <= maxRecords_) {
        lines_ = lines.size();
        return;
    }
    // With 1003 lines and a cap of 1000 the first 3 go. The dropped count rises only once the
    // rewrite has succeeded; after a failure lines_ stays above the cap, so the next successful
    // append trims again.
    const std::size_t drop = lines.size() - maxRecords_;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(drop));
    if (Rewrite(lines)) SetDropped(Dropped() + drop);
}

std::filesystem::path Outbox::DroppedPath() const {
    std::filesystem::path path = file_;
    path += ".dropped";
    return path;
}

std::uint64_t Outbox::Dropped() const {
    const auto text = Engine::Files::ReadAll(DroppedPath());
    if (!text) return 0;
    try {
        return std::stoull(*text);
    } catch (const std::exception&) {
        return 0;
    }
}

void Outbox::SetDropped(std::uint64_t count) const {
    std::error_code ec;
    if (count == 0) std::filesystem::remove(DroppedPath(), ec);
    else Engine::Files::WriteAtomically(DroppedPath(), std::to_string(count) + "\n");
}

std::vector<nlohmann::ordered_json> Outbox::Oldest(std::size_t count) {
    Holding hold(*this);
    std::vector<nlohmann::ordered_json> records;
    for (const auto& line : ReadLines()) {
        if (records.size() >= count) break;
        auto record = Engine::Json::TryParse(line);
        if (record.is_object() && record.contains("id")) records.push_back(std::move(record));
    }
    return records;
}

void Outbox::Remove(const std::vector<std::string>& ids, std::uint64_t reportedDrops) {
    Holding hold(*this);
    const std::set<std::string> gone(ids.begin(), ids.end());
    std::vector<std::string> kept;
    for (auto& line : ReadLines()) {
        const auto record = Engine::Json::TryParse(line);
        const auto id = record.is_object() ? record.find("id") : record.end();
        // A line torn by a killed process can never be sent: it goes too,
        // rather than sit in the outbox for ever.
        if (id == record.end() || !id->is_string() || gone.count(id->get<std::string>())) continue;
        kept.push_back(std::move(line));
    }
    if (!Rewrite(kept)) return;
    if (reportedDrops) {
        // Read again, as drops may have been added since the report: 7 counted with 5 reported
        // leaves 2. The comparison keeps the unsigned subtraction from wrapping.
        const std::uint64_t dropped = Dropped();
        SetDropped(dropped > reportedDrops ? dropped - reportedDrops : 0);
    }
}

void Outbox::Clear() {
    Holding hold(*this);
    {
        // Emptied while the file is held, or Holding's destructor would write the old lines into a
        // new file after the removal.
        std::lock_guard lock(queueMutex_);
        queued_.clear();
    }
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    std::filesystem::remove(DroppedPath(), ec);
    lines_ = 0;
}

}  // namespace Orvik::Global::Analytics
