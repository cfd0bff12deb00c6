#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvik::Global::Analytics {

// A back-end's outbox: every call the game makes to a service is appended as
// one JSON object per line, stamped with the time it was recorded. Nothing is
// lost while the device is offline, and QA can read exactly what was sent.
// File errors are logged, never thrown: analytics must not break the game.
// An analytics record carries its own "id" and the installation's "install" id. The
// file holds at most a cap of records: past it the oldest are dropped and
// counted, so a device that is never online does not fill up.
// The uploader's thread reads and rewrites the file while the game appends to
// it; one lock per outbox keeps them apart. An append never waits for that
// lock: while the other thread holds the file, the line waits in memory and
// the holder writes it before letting go, so a frame never waits on another
// thread's disk work.
class Outbox {
public:
    // Outboxes live in this folder under the data folder.
    static constexpr const char* FOLDER = "Outbox";
    // About a quarter of a megabyte of typical records.
    static constexpr std::size_t MAX_RECORDS = 1000;

    // `identified`: each record gets "id" and "install" (the analytics
    // back-ends' outboxes; the social SDK's records need neither).
    explicit Outbox(std::filesystem::path file, bool identified = false, std::size_t maxRecords = MAX_RECORDS);
    // Writes what still waits in memory.
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // Data folder / "Outbox" / fileName, for the runtime in use.
    static std::filesystem::path InDataFolder(std::string_view fileName);

    // Appends {"time": ..., ...record} as one line; false when it could not be
    // written (true too when the line waits for the file, see above).
    bool Append(const nlohmann::ordered_json& record);

    const std::filesystem::path& FilePath() const { return file_; }
    // The count of records dropped for the cap and not yet reported, kept
    // beside the outbox ("stats.jsonl.dropped").
    std::uint64_t Dropped() const;
    std::filesystem::path DroppedPath() const;

    // The oldest records that parse, at most `count`; torn lines are skipped.
    std::vector<nlohmann::ordered_json> Oldest(std::size_t count);
    // Removes the records with these ids (those a server acknowledged) and
    // lines that are no record with an id (torn by a killed process), and
    // takes `reportedDrops` off the dropped count; other lines stay as written.
    void Remove(const std::vector<std::string>& ids, std::uint64_t reportedDrops = 0);
    // Removes the outbox and its dropped count: analytics were switched off.
    void Clear();

    // The current UTC time as "2024-05-01T12:00:00.123Z".
    static std::string UtcNow();

private:
    // Holds the file while it lives; on letting go, writes the lines that
    // came meanwhile.
    class Holding {
    public:
        explicit Holding(Outbox& outbox) : outbox_(outbox) { outbox_.fileMutex_.lock(); }
        ~Holding() { outbox_.ReleaseFile(); }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

    private:
        Outbox& outbox_;
    };

    // Both with the file held.
    bool WriteLine(const std::string& line);
    bool WriteQueued();
    // Lets go of the file, writing the queued lines first, again as long as
    // more come in and nobody else took the file; whether all were written.
    bool ReleaseFile();
    std::vector<std::string> ReadLines() const;
    // Keeps the newest maxRecords_ lines and counts the rest as dropped.
    void Trim();
    bool Rewrite(const std::vector<std::string>& lines);
    void SetDropped(std::uint64_t count) const;

    std::filesystem::path file_;
    bool identified_;
    std::size_t maxRecords_;
    // Lines in the file, counted on first use; none while unknown.
    std::optional<std::size_t> lines_;
    std::mutex fileMutex_;
    std::mutex queueMutex_;  // held only to move lines in and out of queued_
    std::vector<std::string> queued_;
    // Only the first of a run of failures is logged, so a full disk does not
    // flood the log with one error per event.
    bool failing_ = false;
};

}  // namespace Orvik::Global::Analytics
