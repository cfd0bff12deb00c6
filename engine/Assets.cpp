/*
 * Turns resource paths into JSON files under one root folder, and files back into resource paths.
 * The root is settled at construction: a given path is used as is, while an empty one goes through
 * FindRoot, which takes the first existing folder among SearchedRoots. Loading and existence
 * checks both go through PathOf, so they agree on which file is meant.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <system_error>

#include "engine/App.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

AssetStore::AssetStore(std::filesystem::path root) : root_(root.empty() ? FindRoot() : std::move(root)) {}

std::filesystem::path AssetStore::FindRoot() {
    if (auto root = LocateRoot()) return *root;
    // A set ORVIK_ASSETS stays the root even when it is no folder: every load
    // then fails and says so, rather than quietly reading other data.
    if (const char* env = std::getenv("ORVIK_ASSETS"); env && *env) return env;
    // Relative to the working directory; it keeps the root non-empty when the search finds
    // nothing.
    return "assets";
}

std::vector<std::filesystem::path> AssetStore::SearchedRoots(const std::vector<std::filesystem::path>& installed) {
    if (const char* env = std::getenv("ORVIK_ASSETS"); env && *env) return {env};
    std::vector<std::filesystem::path> roots;
    std::filesystem::path dir = AppInfo::ExecutableFolder();
    // From /opt/orvik/build/bin this tries assets in bin, build, orvik and opt, nearest first. An
    // unknown executable folder is empty and adds no entries.
    for (int up = 0; up <= 3 && !dir.empty(); ++up) {
        roots.push_back(dir / "assets");
        // The parent of "/" is "/" itself, so without this the same folder would be listed again.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    roots.insert(roots.end(), installed.begin(), installed.end());
    return roots;
}

std::optional<std::filesystem::path> AssetStore::LocateRoot(const std::vector<std::filesystem::path>& installed) {
    std::error_code ec;
    // With the error code overload, a folder that cannot be examined counts as absent and the
    // search goes on instead of throwing.
    for (const auto& root : SearchedRoots(installed))
        if (std::filesystem::is_directory(root, ec)) return root;
    return std::nullopt;
}

std::filesystem::path AssetStore::PathOf(std::string_view resourcePath) const {
    // The suffix is appended rather than set as an extension, so a dot in the name survives:
    // "Levels/1.5" becomes "Levels/1.5.json".
    return root_ / (std::string(resourcePath) + ".json");
}

bool AssetStore::Exists(std::string_view resourcePath) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(resourcePath), ec);
}

std::optional<nlohmann::ordered_json> AssetStore::LoadJson(std::string_view resourcePath) const {
    auto text = Files::ReadAll(PathOf(resourcePath));
    if (!text) return std::nullopt;
    try {
        return Json::Parse(*text);
    } catch (const std::exception& e) {
        Log::Error("[Assets] " + std::string(resourcePath) + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> AssetStore::ResourcePathOf(const std::filesystem::path& file) const {
    std::error_code ec;
    // Both paths are made canonical because lexically_relative compares text only: a symlink or
    // ".." in either would hide that the file lies under the root. The file itself need not exist.
    auto full = std::filesystem::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    auto root = std::filesystem::weakly_canonical(root_, ec);
    if (ec) return std::nullopt;
    auto rel = full.lexically_relative(root);
    // With root /g/assets, /g/other/a.json gives "../other/a.json" and is refused.
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    if (rel.extension() != ".json") return std::nullopt;
    rel.replace_extension();
    return rel.generic_string();
}

namespace Assets {
std::optional<nlohmann::ordered_json> LoadJson(std::string_view resourcePath) {
    return Runtime::Current().Assets().LoadJson(resourcePath);
}
bool Exists(std::string_view resourcePath) { return Runtime::Current().Assets().Exists(resourcePath); }
const std::filesystem::path& Root() { return Runtime::Current().Assets().Root(); }
}  // namespace Assets

}  // namespace Engine
