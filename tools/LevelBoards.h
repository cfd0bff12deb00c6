#pragma once
// What the level commands (check, solve, generate, report) share: a level's
// board as a plain value, the solver run on it, a walk over the
// catalogue solving each level, a level file read and held to the structural
// rules, and routes as the tools print them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/PathFinder.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"
#include "Levels/LevelStorageConfig.h"
#include "Levels/LevelValidator.h"

namespace Orvik::Tools {

// The fewest turns of the level, on its board's value (no entities). Board
// and solver errors reach the caller as they are (std::exception).
Levels::LevelSolver::Solution SolveLevel(const Levels::LevelConfig& level);

// The fewest turns that send the ship into a tile it has passed (a loop of
// channels) and where, or nothing (also when the search ran out of budget).
std::optional<Levels::LevelSolver::LoopSearch> FindReachableLoop(const Levels::LevelConfig& level);

// What check and solve say of a level whose search ran out of budget.
std::string TooLargeToProve();

// One entry of the level catalogue as a walk over it meets it.
struct CatalogueLevel {
    const Levels::LevelLocation& location;
    const Levels::LevelInfo& entry;
    std::string file;  // the level's file, as problems name it
    // Why the level cannot be read or breaks a structural rule.
    std::vector<Levels::LevelValidator::Problem> problems;
    // The level when it has no such problem; nothing otherwise.
    const Levels::LevelConfig* level = nullptr;
    // What the solver made of that level, or the message of the error that
    // stopped it (then `solution` is empty).
    std::optional<Levels::LevelSolver::Solution> solution;
    std::string solverError;
};

struct CatalogueWalk {
    // Why the catalogue itself cannot be read (then no entry was walked).
    std::vector<Levels::LevelValidator::Problem> problems;
    std::size_t locations = 0;
    std::size_t levels = 0;
};

// Reads the catalogue under the tool's asset root and hands `each` every
// entry in catalogue order, its level read, held to the structural rules and,
// when it keeps them, solved. Only what stops a level from being built is
// looked at; the catalogue's other rules are LevelValidator::CheckCatalogue's.
CatalogueWalk WalkCatalogue(const std::function<void(const CatalogueLevel&)>& each);

// The level in the file at `path`, which must pass every structural rule: a
// file that is not there is a UsageError; a file that is not a level, or a
// level that breaks a rule, is a Finding with one line per problem.
Levels::LevelConfig ReadSoundLevelFile(const std::filesystem::path& path);

// [{"position":[x,y],"originFrom":"Left","originTo":"Right"}, ...]
nlohmann::ordered_json RouteJson(const Game::PathFinder::Route& route);

}  // namespace Orvik::Tools
