#pragma once
// Starting the game straight in a level: the level a file holds, whether the
// player has reached it or not, and whether the catalogue lists it or not.
// A catalogue level the player has not reached is opened first, with every
// level before it (no stars), and saved; a file outside the catalogue plays
// as the catalogue's last level, its results kept for this run only.

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Global/LevelCoordination.h"
#include "Global/LevelData.h"
#include "Levels/LevelInfo.h"

namespace Orvik::Global {
class LevelsManager;
}

namespace Orvik::App {

// A level file that cannot be played: it does not read as a level or breaks
// one of the structural rules the level tool checks. The message has one
// line per problem, each naming the file.
struct LevelRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LevelStart {
public:
    // Reads and checks the file now, through the running runtime's tile
    // catalogue (whether the level can be won is not asked: an unsolvable
    // level still plays); throws LevelRefused.
    explicit LevelStart(std::filesystem::path file);

    // Selects the level on the running application root and loads the level
    // scene (at the end of the frame).
    void Load();

private:
    static void OpenUpTo(Global::LevelsManager& levels, const Global::LevelCoordination& coords);

    std::filesystem::path file;
    // A file outside the catalogue: its entry, kept for the whole run.
    std::unique_ptr<Levels::LevelInfo> ownInfo;
    // The result of a level outside the catalogue (or one that could not be
    // opened): wins there are recorded here, not in the player's saves.
    Global::LevelData scratchResult;
};

}  // namespace Orvik::App
