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

}  // namespace Engine::Files
