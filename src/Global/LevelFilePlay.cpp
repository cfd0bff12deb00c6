/*
 * Prepares the asset root, resource path and data folder for playing one level file, then finds
 * and opens that level in the running game. The constructor settles whether the file is a
 * catalogue entry, and DataFolder follows that decision. FindEntry and OpenUpTo need no such
 * object: they work on a LevelsManager, the first giving the coordinates that the second takes.
 */
#include "Global/LevelFilePlay.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Global/LevelsManager.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/TemporaryFolder.h"

namespace Orvik::Global {

namespace {

constexpr const char* CATALOGUE_FILE = "Configs/LevelsStorage.json";

// A catalogue that is missing, unparsable or without a locations array counts as listing nothing,
// and malformed locations or entries are skipped, so one bad item does not hide the rest.
bool ListedInCatalogue(const std::filesystem::path& root, const std::string& resource) {
    const auto text = Engine::Files::ReadAll(root / CATALOGUE_FILE);
    const auto catalogue = Engine::Json::TryParse(text.value_or(""));
    if (catalogue.is_discarded() || !catalogue.is_object() || !catalogue.contains("locations") ||
        !catalogue["locations"].is_array())
        return false;
    for (const auto& location : catalogue["locations"]) {
        if (!location.is_object()) continue;
        const auto levels = location.value("levels", nlohmann::ordered_json::array());
        if (!levels.is_array()) continue;
        for (const auto& entry : levels)
            if (entry.is_object() && entry.value("level", "") == resource) return true;
    }
    return false;
}

}  // namespace

LevelFilePlay::LevelFilePlay(const std::filesystem::path& file, const std::filesystem::path& root) {
    const Engine::AssetStore store(root);
    assetRoot = store.Root();
    resource = store.ResourcePathOf(file).value_or("");
    inCatalogue = !resource.empty() && ListedInCatalogue(assetRoot, resource);
    if (inCatalogue) return;

    auto copy = std::make_unique<Engine::TemporaryFolder>("level-assets");
    std::filesystem::copy(assetRoot, copy->Path(), std::filesystem::copy_options::recursive);
    // copy_file creates no directories, so the Levels folder has to come from the assets copied
    // above. Overwriting matters when those assets already hold a file of this name.
    std::filesystem::copy_file(file, copy->Path() / (std::string(OWN_RESOURCE) + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
    ownAssets = std::move(copy);
    // A braced list made up wholly of string-keyed pairs becomes a JSON object; the extra braces
    // around it keep "locations" and "levels" arrays of one element.
    const nlohmann::ordered_json catalogue = {
        {"locations",
         {{{"name", "loc_fjord"},
           {"levels", {{{"level", OWN_RESOURCE}, {"needStarsToOpen", false}, {"starsToOpen", 0}}}}}}}};
    // Replaces the copied catalogue. The unnamed stream closes at the end of this statement, so
    // the file is written out before anyone receives the new root.
    std::ofstream(ownAssets->Path() / CATALOGUE_FILE) << catalogue.dump(2);
    assetRoot = ownAssets->Path();
    resource = OWN_RESOURCE;
}

// Defined here because unique_ptr needs the complete TemporaryFolder to delete it, and the header
// only declares that type.
LevelFilePlay::~LevelFilePlay() = default;

std::filesystem::path LevelFilePlay::DataFolder(const std::filesystem::path& given) {
    if (inCatalogue || !given.empty()) return given;
    // Made on the first call that needs it and kept, so later calls return the same folder.
    if (!ownData) ownData = std::make_unique<Engine::TemporaryFolder>("level-data");
    return ownData->Path();
}

std::optional<LevelCoordination> LevelFilePlay::FindEntry(const LevelsManager& levels, const std::string& wanted) {
    const auto& locations = levels.Config().Locations();
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const auto& entries = locations[i].Levels();
        for (std::size_t j = 0; j < entries.size(); ++j)
            if (entries[j].LevelPath() == wanted)
                return LevelCoordination(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
    }
    return std::nullopt;
}

bool LevelFilePlay::OpenUpTo(LevelsManager& levels, const LevelCoordination& coords) {
    // Bounded by the catalogue's size, so a level that cannot be opened
    // never holds the start up.
    std::size_t steps = 0;
    // With locations of 3 and 2 levels, the loop below makes at most 5 passes.
    for (const auto& location : levels.Config().Locations()) steps += location.Levels().size();
    bool opened = false;
    for (; !levels.GetLevelData(coords) && steps > 0; --steps) {
        // A negative location means no level is open yet, so there is none to continue from.
        const LevelCoordination last = levels.GetLastOpenLevelCoords();
        if (last.locationNumber < 0)
            levels.OpenFirstLevel();
        else
            levels.OpenNewLevel(last);
        opened = true;
    }
    return opened;
}

}  // namespace Orvik::Global
