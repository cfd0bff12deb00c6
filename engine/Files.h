#pragma once
// Small file helpers shared by every writer of persistent data.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// Writes the bytes to a temporary file of its own beside `path` (a fresh name
// for every write, created exclusively, so two writers never share one),
// flushes it, renames it over `path` and flushes the folder, so a crash, a
// power loss or a full disk never leaves a half-written file in place of the
// previous one. Creates missing parent folders.
// A symbolic link at `path` is followed: its target is replaced and the link
// stays. A file already there keeps its permission bits. Anything there that
// is not a regular file (a folder, a device, a pipe) is refused and left alone.
// Returns false (and leaves any previous file untouched) when anything fails;
// `error` says why.
bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nothing when it cannot be read; a folder or anything else
// that is not a regular file is not read either. `error` says why.
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);

// Where a write to `path` lands: the target of a symbolic link there (links
// to links followed, relative ones from the link's folder), else `path`.
// Fails (nothing, `error` set) on a loop of links.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path, std::string* error = nullptr);

// An advisory lock on a folder (flock on a file "orvik.lock" in it), held
// while this object lives and given up when it goes or the process ends, even
// by a crash. It is tried once, never waited for: a second copy of the game on
// the same data folder learns at once that the first one holds it. Other
// programs are not stopped by it; it only tells our own copies apart.
// Makes the folder and any missing parents, each missing one readable by its
// owner only (0700: the player's saves are nobody else's business); folders
// already there keep their modes. False, with `ec` set, when one cannot be made.
bool CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec);

// From now on, for the rest of the process, CreatePrivateFolders makes no
// folder (it fails with operation_canceled); one already being made is
// finished first. A program that is ending removes its own folders and must
// not have another of its threads make them again before it is gone.
void RefuseNewFolders();

class FolderLock {
public:
    static constexpr const char* FILE_NAME = "orvik.lock";

    // Creates the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // True when another holder has it (rather than the lock failing otherwise).
    bool HeldElsewhere() const { return heldElsewhere_; }
    // Why it is not held; empty while it is.
    const std::string& Problem() const { return problem_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string problem_;
};

}  // namespace Engine::Files
