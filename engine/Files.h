#pragma once
// Small file helpers shared by every writer of persistent data.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// Writes the bytes to a temporary file beside `path`, flushes it and renames it
// over `path`, so a crash or a full disk never leaves a half-written file in
// place of the previous one. Creates missing parent folders. Returns false (and
// leaves any previous file untouched) when anything fails; `error` says why.
bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

}  // namespace Engine::Files
