/*
 * Builds boards from level data for the solver, and reads levels either one by one from a path or
 * all together from the catalogue. Both searches start from the same map and ship's power, so
 * their answers concern the same position. The catalogue walk records a broken or unsolvable level
 * in the visit and goes on, while the single file reader throws at the first sign of trouble.
 * Nothing is kept between calls.
 */
#include "LevelBoards.h"

#include <exception>
#include <system_error>

#include "Game/Core/Transition.h"
#include "Levels/TileKinds.h"
#include "ToolSupport.h"

namespace Orvik::Tools {

namespace {

// A value that has no name is printed as its number, so a route can still be shown.
std::string SideName(Game::Core::Transition side) {
    const auto name = Game::Core::TransitionName(side);
    return name ? std::string(*name) : std::to_string(Game::Core::ToInt(side));
}

}  // namespace

Levels::LevelSolver::Solution SolveLevel(const Levels::LevelConfig& level) {
    return Levels::LevelSolver::Solve(Levels::TileKinds().Board(level.data.map), level.data.general.drakkarPower);
}

std::optional<Levels::LevelSolver::LoopSearch> FindReachableLoop(const Levels::LevelConfig& level) {
    const auto loop = Levels::LevelSolver::FindLoop(Levels::TileKinds().Board(level.data.map),
                                                     level.data.general.drakkarPower);
    if (!loop.reachable) return std::nullopt;
    return loop;
}

std::string TooLargeToProve() {
    return "too large to prove: the solver's budget of " + std::to_string(Levels::LevelSolver::DEFAULT_BUDGET) +
           " steps ran out before it could tell whether and how the level is won";
}

// The callback also runs for entries that could not be read, with a null level and no solution, so
// it has to test level first, as RunCheck does. If the catalogue itself fails, both counts stay 0.
CatalogueWalk WalkCatalogue(const std::function<void(const CatalogueLevel&)>& each) {
    using Levels::LevelValidator;
    CatalogueWalk walk;
    const auto catalogue = LevelValidator::ReadCatalogue(walk.problems);
    if (!catalogue) return walk;
    walk.locations = catalogue->Locations().size();
    for (const Levels::LevelLocation& location : catalogue->Locations()) {
        for (const Levels::LevelInfo& entry : location.Levels()) {
            // Counted before the level is read, so broken levels are part of the total.
            ++walk.levels;
            CatalogueLevel visit{location, entry, LevelValidator::AssetFile(entry.LevelPath()), {}, nullptr, {}, {}};
            const auto level = LevelValidator::ReadSoundEntryLevel(entry, visit.problems);
            if (level) {
                // Points into a local of this loop pass, so a callback must copy what it wants to
                // keep after it returns.
                visit.level = &*level;
                // One level's solver error must not end the walk. The callback runs outside this
                // try, so what it throws does end it.
                try {
                    visit.solution = SolveLevel(*level);
                } catch (const std::exception& e) {
                    visit.solverError = e.what();
                }
            }
            each(visit);
        }
    }
    return walk;
}

Levels::LevelConfig ReadSoundLevelFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw UsageError(path.string() + ": no such level file");
    std::optional<Levels::LevelConfig> level;
    const auto problems = Levels::LevelValidator::CheckLevelFile(path, &level);
    if (!problems.empty()) {
        std::string lines;
        // The line break goes before each problem but the first, so the message has no trailing
        // one.
        for (const auto& problem : problems) lines += (lines.empty() ? "" : "\n") + problem.Text();
        throw Finding(lines);
    }
    return *level;
}

nlohmann::ordered_json RouteJson(const Game::PathFinder::Route& route) {
    // An explicit array, so that an empty route prints as [] and not as null.
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const auto& step : route) {
        steps.push_back({{"position", {step.position.x, step.position.y}},
                         {"originFrom", SideName(step.originFrom)},
                         {"originTo", SideName(step.originTo)}});
    }
    return steps;
}

}  // namespace Orvik::Tools
