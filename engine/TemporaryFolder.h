#pragma once
// A fresh folder of a program's own under the system's temporary folder
// (TMPDIR, else /tmp), removed with everything in it when the object goes.
// A program that calls RemoveOnSignals() at its start also has every live
// temporary folder removed when it is told to end (SIGINT, SIGTERM, SIGHUP),
// before the signal ends it as it would have.

#include <filesystem>
#include <string_view>

namespace Engine {

class TemporaryFolder {
public:
    // "<temp>/orvik-<kind>-XXXXXX", made with mkdtemp (a name no one else
    // has). Throws std::filesystem::filesystem_error when it cannot be made.
    explicit TemporaryFolder(std::string_view kind);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Once per process, before any other thread starts: the three signals are
    // blocked in every thread and taken by a watcher thread of their own,
    // which removes the live folders (outside a signal handler, where removing
    // a tree is not safe) and then ends the process by the same signal.
    static void RemoveOnSignals();

private:
    std::filesystem::path path_;
};

}  // namespace Engine
