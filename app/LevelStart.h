#pragma once
// Starting the game straight in a level: the level a file holds, whether the
// player has reached it or not, and whether the catalogue lists it or not.

#include <filesystem>
#include <memory>

#include "Global/LevelData.h"
#include "Levels/LevelInfo.h"

namespace Orvik::App {

class LevelStart {
public:
    // Reads the file now; throws UsageError (CommandLine.h) for one that is
    // not a readable level.
    explicit LevelStart(std::filesystem::path file);

    // Selects the level on the running application root and loads the level
    // scene (at the end of the frame).
    void Load();

private:
    std::filesystem::path file;
    // A file outside the catalogue: its entry, kept for the whole run.
    std::unique_ptr<Levels::LevelInfo> ownInfo;
    // The result of a level the player has not reached: wins there are
    // recorded here, not in the player's saves.
    Global::LevelData scratchResult;
};

}  // namespace Orvik::App
