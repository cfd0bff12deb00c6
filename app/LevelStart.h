#pragma once
// Starting the game straight in a level: the catalogue entry a level file
// plays as (see Global::LevelFilePlay), whether the player has reached it or
// not. A level the player has not reached is opened first, with every level
// before it (no stars), and saved.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Global/LevelData.h"

namespace Engine {
class ServiceContext;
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
    // level still plays); throws LevelRefused. `resource` is the catalogue
    // entry it plays as on the running root (for a file outside the player's
    // catalogue, the entry of the catalogue of its own).
    LevelStart(std::filesystem::path file, std::string resource);

    // Selects the level on the application root among `services` and loads
    // the level scene (at the end of the frame).
    void Load(Engine::ServiceContext& services);

private:
    std::filesystem::path file;
    std::string resource;
    // The result of a level that could not be opened in the saves: wins are
    // recorded here for this run only.
    Global::LevelData scratchResult;
};

}  // namespace Orvik::App
