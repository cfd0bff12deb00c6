#pragma once
// Authored data: assets/<path>.json under the asset root. Resource paths have no
// extension ("Configs/TilesConfig"). A missing or unreadable asset yields nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class AssetStore {
public:
    // An empty root means: ORVIK_ASSETS, else an "assets" folder next to the
    // executable or up to three folders above it.
    explicit AssetStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(std::string_view resourcePath) const;
    bool Exists(std::string_view resourcePath) const;
    // Parsed with insertion order kept; a parse error is logged and yields nothing.
    std::optional<nlohmann::ordered_json> LoadJson(std::string_view resourcePath) const;
    // The resource path of a file under the root ("Levels/1-01" for
    // <root>/Levels/1-01.json), or nothing for a file elsewhere.
    std::optional<std::string> ResourcePathOf(const std::filesystem::path& file) const;

    static std::filesystem::path FindRoot();
    // The folders an empty root is looked for in, in order: ORVIK_ASSETS alone
    // when it is set (an explicit choice is not second-guessed), else an
    // "assets" folder next to the executable or up to three folders above it,
    // then the `installed` folders (where an installed copy keeps its data).
    static std::vector<std::filesystem::path> SearchedRoots(const std::vector<std::filesystem::path>& installed = {});
    // The first of SearchedRoots(installed) that is a folder, or nothing.
    static std::optional<std::filesystem::path> LocateRoot(const std::vector<std::filesystem::path>& installed = {});

private:
    std::filesystem::path root_;
};

namespace Assets {
std::optional<nlohmann::ordered_json> LoadJson(std::string_view resourcePath);
bool Exists(std::string_view resourcePath);
const std::filesystem::path& Root();
}  // namespace Assets

}  // namespace Engine
