#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Platform.h"

namespace Engine::Files {

namespace {

// Links followed before a chain counts as a loop (the kernel's own limit).
constexpr int MAX_LINKS = 40;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

std::string Reason() { return std::strerror(errno); }

// Folder making holds this shared; RefuseNewFolders takes it alone to wait for
// the ones in progress, then closes the gate for good.
std::shared_mutex& FolderGate() {
    static std::shared_mutex gate;
    return gate;
}
bool& FoldersRefused() {
    static bool refused = false;
    return refused;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    bool Close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
};

bool WriteFully(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The folder's own entry (the new name) must reach the disk too, or a power
// loss right after the first save of a file can lose the file altogether.
// File systems that cannot flush a folder say EINVAL; nothing more can be done there.
bool FlushFolder(const std::filesystem::path& folder, std::string* error) {
    Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) {
        SetError(error, "cannot open folder " + folder.string() + " to flush it: " + Reason());
        return false;
    }
    if (::fsync(dir.fd) != 0 && errno != EINVAL) {
        SetError(error, "cannot flush folder " + folder.string() + ": " + Reason());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path, std::string* error) {
    std::filesystem::path target = path;
    for (int hops = 0; hops <= MAX_LINKS; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) return target;
        std::filesystem::path link = std::filesystem::read_symlink(target, ec);
        if (ec) {
            SetError(error, "cannot read the link " + target.string() + ": " + ec.message());
            return std::nullopt;
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    SetError(error, path.string() + " is a loop of symbolic links");
    return std::nullopt;
}

bool WriteAtomically(const std::filesystem::path& requested, std::string_view bytes, std::string* error) {
    const std::optional<std::filesystem::path> target = WriteTarget(requested, error);
    if (!target) return false;
    const std::filesystem::path& path = *target;

    // Only a regular file is ever replaced: renaming over a device node or a
    // pipe would swap it for a plain file, over a folder it fails anyway.
    mode_t mode = 0644;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            SetError(error, path.string() + " is not a regular file; it is left as it is");
            return false;
        }
        mode = existing.st_mode & 07777;
    }

    std::error_code ec;
    if (path.has_parent_path()) {
        if (!CreatePrivateFolders(path.parent_path(), ec)) {
            SetError(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
            return false;
        }
    }

    // mkstemps creates the name exclusively (O_EXCL): a second writer of the
    // same file, another copy of the game, gets a name of its own.
    std::string pattern = path.string() + ".XXXXXX.tmp";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Descriptor file{::mkstemps(name.data(), 4)};
    if (file.fd < 0) {
        SetError(error, "cannot create a temporary file beside " + path.string() + ": " + Reason());
        return false;
    }
    const std::string temp(name.data());
    const auto fail = [&](const std::string& text) {
        SetError(error, text);
        ::unlink(temp.c_str());
        return false;
    };
    // The new file keeps the old one's permissions (mkstemps makes it 0600).
    if (::fchmod(file.fd, mode) != 0) return fail("cannot set the mode of " + temp + ": " + Reason());
    if (!WriteFully(file.fd, bytes)) return fail("cannot write " + temp + ": " + Reason());
    // The data must be on disk before the rename makes it the real file.
    if (::fsync(file.fd) != 0) return fail("cannot flush " + temp + ": " + Reason());
    if (!file.Close()) return fail("cannot close " + temp + ": " + Reason());
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path.string() + ": " + Reason());
    if (!FlushFolder(path.parent_path(), error)) return false;
    NotifyDataWritten();
    return true;
}

std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        SetError(error, "cannot open " + path.string() + ": " + Reason());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        SetError(error, "cannot read " + path.string() + ": " + Reason());
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        SetError(error, path.string() + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a regular file"));
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read " + path.string() + ": " + Reason());
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec) {
    ec.clear();
    const std::shared_lock gate(FolderGate());
    if (FoldersRefused()) {
        ec = std::make_error_code(std::errc::operation_canceled);
        return false;
    }
    std::filesystem::path built;
    for (const std::filesystem::path& part : folder) {
        built /= part;
        // A folder that is there already is left alone: some file systems
        // (the browser build's) refuse even to try making "/" again.
        std::error_code there;
        if (std::filesystem::is_directory(built, there)) continue;
        if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

void RefuseNewFolders() {
    const std::unique_lock gate(FolderGate());
    FoldersRefused() = true;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    CreatePrivateFolders(folder, ec);
    const std::filesystem::path file = folder / FILE_NAME;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem_ = "cannot open " + file.string() + ": " + Reason();
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        problem_ = heldElsewhere_ ? "another copy of the game is using " + folder.string()
                                  : "cannot lock " + file.string() + ": " + Reason();
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing gives the lock up
}

}  // namespace Engine::Files
