#include "engine/TemporaryFolder.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include "engine/Files.h"

namespace Engine {

namespace {

// The live folders, for the watcher to remove; guarded because the watcher
// runs on a thread of its own. Never destroyed: a signal may come while the
// process is already running its exit handlers.
std::mutex& FoldersMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::set<std::filesystem::path>& LiveFolders() {
    static auto* folders = new std::set<std::filesystem::path>;
    return *folders;
}

#ifndef __EMSCRIPTEN__  // a page in a browser is never sent these signals
// Set once the watcher has taken a signal: from then on the process ends by
// that signal, not by another thread's exit.
std::atomic<bool> ending{false};

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

[[noreturn]] void Watch() {
    const sigset_t set = EndingSignals();
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    ending = true;
    {
        // Another thread may be writing into a folder right now: with no new
        // folders made from here on, a folder that is gone stays gone, and a
        // file that slipped in during a removal goes with the next try.
        Files::RefuseNewFolders();
        const std::lock_guard lock(FoldersMutex());
        for (const auto& folder : LiveFolders()) {
            for (int attempt = 0; attempt < 100; ++attempt) {
                std::error_code ec;
                std::filesystem::remove_all(folder, ec);
                if (!ec && !std::filesystem::exists(folder, ec)) break;
            }
        }
    }
    // End as the signal would have ended the process, so whoever started it
    // sees the same death.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}
#endif

}  // namespace

TemporaryFolder::TemporaryFolder(std::string_view kind) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("orvik-" + std::string(kind) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    path_ = name.data();
    const std::lock_guard lock(FoldersMutex());
    LiveFolders().insert(path_);
}

TemporaryFolder::~TemporaryFolder() {
    const std::lock_guard lock(FoldersMutex());
    LiveFolders().erase(path_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::RemoveOnSignals() {
#ifndef __EMSCRIPTEN__  // a page in a browser is never sent these signals
    static std::once_flag once;
    std::call_once(once, [] {
        const sigset_t set = EndingSignals();
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        // A thread that exits while the watcher removes the folders (its
        // writes there failing, say) waits to be ended by the signal instead,
        // so whoever started the process sees the death it was sent.
        std::atexit([] {
            while (ending) ::pause();
        });
        std::thread(Watch).detach();
    });
#endif
}

}  // namespace Engine
