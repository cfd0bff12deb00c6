#pragma once
// What the level commands (check, solve, generate, report) share: a level's
// board built by the real generator, the solver run on it, a level file read
// and held to the structural rules, and routes as the tools print them.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/PathFinder.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"

namespace Orvik::Tools {

// The fewest turns of the level, on a board of its own in the active scene
// of the tool's runtime. Generation and
// solver errors reach the caller as they are (std::exception).
Levels::LevelSolver::Solution SolveLevel(const Levels::LevelConfig& level);

// The level in the file at `path`, which must pass every structural rule: a
// file that is not there is a UsageError; a file that is not a level, or a
// level that breaks a rule, is a Finding with one line per problem.
Levels::LevelConfig ReadSoundLevelFile(const std::filesystem::path& path);

// [{"position":[x,y],"originFrom":"Left","originTo":"Right"}, ...]
nlohmann::ordered_json RouteJson(const Game::PathFinder::Route& route);

}  // namespace Orvik::Tools
