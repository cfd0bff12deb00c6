// orvik-levels check: every rule of the level catalogue and its levels, and
// that every level can be won. One line per problem, then a summary.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "LevelBoards.h"
#include "Levels/LevelValidator.h"
#include "ToolSupport.h"

namespace Orvik::Tools {

namespace {

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

int RunCheck(const std::vector<std::string>& args) {
    ToolRuntime tool(ParseAssetsOnly(args));

    using Levels::LevelValidator;
    std::vector<LevelValidator::Problem> problems = LevelValidator::CheckCatalogue();
    std::vector<LevelValidator::Problem> warnings;
    const CatalogueWalk walk = WalkCatalogue([&problems, &warnings](const CatalogueLevel& visit) {
        if (!visit.level) return;  // its problems are the catalogue check's
        if (const auto loop = FindReachableLoop(*visit.level))
            warnings.push_back({visit.file, "warning: " + std::to_string(loop->turns) +
                                                " turns send the ship round a loop of channels back into " +
                                                PositionText(loop->at) + ", where it stops in defeat"});
        if (!visit.solution)
            problems.push_back({visit.file, "cannot be solved: " + visit.solverError});
        else if (visit.solution->tooLarge)
            problems.push_back({visit.file, TooLargeToProve()});
        else if (!visit.solution->solvable)
            problems.push_back({visit.file, "cannot be won: no arrangement of its tiles sails the ship to a "
                                            "castle with enough power"});
    });

    for (const auto& problem : problems) std::printf("%s\n", problem.Text().c_str());
    // Warnings do not fail the check: a loop is a trap, not a fault.
    for (const auto& warning : warnings) std::printf("%s\n", warning.Text().c_str());
    std::printf("checked %s in %s: %s\n", Count(walk.levels, "level", "levels").c_str(),
                Count(walk.locations, "location", "locations").c_str(),
                problems.empty() ? "no problems" : Count(problems.size(), "problem", "problems").c_str());
    return problems.empty() ? EXIT_SUCCESS_CODE : EXIT_FINDING;
}

}  // namespace Orvik::Tools
