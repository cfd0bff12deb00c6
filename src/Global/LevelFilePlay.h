#pragma once
// How a level file is played when the game or the level tool is started
// straight in it. A file whose path under the asset root is a catalogue
// entry's plays with that entry. Any other file plays as the only level of a
// catalogue of its own, so that a victory runs the completion rules and
// opens the level-end screen like any level: the game then runs on a copy of
// the assets holding the file and that one-level catalogue, and on a data
// folder of its own, so the player's saves never learn of the made-up
// location. Both folders live while this object does.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Global/LevelCoordination.h"

namespace Engine {
class TemporaryFolder;
}

namespace Orvik::Global {

class LevelsManager;

class LevelFilePlay {
public:
    // The resource path a file outside the catalogue is played under.
    static constexpr const char* OWN_RESOURCE = "Levels/Simulated";

    // Over the assets at `assetRoot` (empty: where the game finds them).
    // Reads the catalogue file; copies the assets when `file` is no entry
    // of it. Throws std::filesystem::filesystem_error when the copy fails.
    LevelFilePlay(const std::filesystem::path& file, const std::filesystem::path& assetRoot);
    ~LevelFilePlay();
    LevelFilePlay(const LevelFilePlay&) = delete;
    LevelFilePlay& operator=(const LevelFilePlay&) = delete;

    bool InCatalogue() const { return inCatalogue; }
    // The asset root the game is to run on.
    const std::filesystem::path& AssetRoot() const { return assetRoot; }
    // The resource path of the catalogue entry played, under that root.
    const std::string& Resource() const { return resource; }
    // The data folder the game is to run on: `given` when one was asked for
    // (--data-dir) or the level is a catalogue entry (empty: the player's
    // usual folder); otherwise a temporary folder of its own, so that the
    // made-up one-level catalogue never meets the player's own records.
    std::filesystem::path DataFolder(const std::filesystem::path& given);

    // On the running application root: the catalogue entry of `resource`.
    static std::optional<LevelCoordination> FindEntry(const LevelsManager& levels, const std::string& resource);
    // Opens the level, with every level before it and no stars, when the
    // player has not reached it; true when anything was opened (the caller
    // saves the general data then).
    static bool OpenUpTo(LevelsManager& levels, const LevelCoordination& coords);

private:
    std::filesystem::path assetRoot;
    std::string resource;
    bool inCatalogue = false;
    // Folders of our own making, removed at the end.
    std::unique_ptr<Engine::TemporaryFolder> ownAssets;
    std::unique_ptr<Engine::TemporaryFolder> ownData;
};

}  // namespace Orvik::Global
