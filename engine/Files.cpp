/*
 * Replaces whole files through a temporary sibling and reads whole files back as raw bytes. A
 * write passes through create folders, write, fsync, close and rename in that order, and each
 * failure after the open unlinks the temporary file, so only a completed write reaches the target
 * name.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Files {

namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::error_code ec;
    // A bare name such as "save.dat" has no parent part, so no folder is created for it.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            SetError(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
            return false;
        }
    }
    std::filesystem::path temp = path;
    temp += ".tmp";
    // O_TRUNC empties a temporary file left over from an interrupted run, so old bytes can't trail
    // the new ones.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot open " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot write " + temp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // write may accept fewer bytes than asked: with 10 left and 4 taken, data moves on by 4
        // and the loop goes round for the remaining 6.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the real file. The
    // descriptor is closed whatever fsync says.
    bool flushed = ::fsync(fd) == 0;
    // Saved here because close may overwrite errno before the message is built.
    int flushErrno = errno;
    bool closed = ::close(fd) == 0;
    if (!flushed || !closed) {
        SetError(error, "cannot flush " + temp.string() + ": " + std::strerror(flushed ? errno : flushErrno));
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer, not on in, so the result is an empty string
    // rather than nullopt.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

}  // namespace Engine::Files
