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
    ToolRuntime tool(ParseAssetsOnly("check", args));

    using Levels::LevelValidator;
    std::vector<LevelValidator::Problem> problems = LevelValidator::CheckCatalogue();
    const CatalogueWalk walk = WalkCatalogue([&problems](const CatalogueLevel& visit) {
        if (!visit.level) return;  // its problems are the catalogue check's
        if (!visit.solution)
            problems.push_back({visit.file, "cannot be solved: " + visit.solverError});
        else if (visit.solution->tooLarge)
            problems.push_back({visit.file, TooLargeToProve()});
        else if (!visit.solution->solvable)
            problems.push_back({visit.file, "cannot be won: no arrangement of its tiles sails the ship to a "
                                            "castle with enough power"});
    });

    for (const auto& problem : problems) std::printf("%s\n", problem.Text().c_str());
    std::printf("checked %s in %s: %s\n", Count(walk.levels, "level", "levels").c_str(),
                Count(walk.locations, "location", "locations").c_str(),
                problems.empty() ? "no problems" : Count(problems.size(), "problem", "problems").c_str());
    return problems.empty() ? EXIT_SUCCESS_CODE : EXIT_FINDING;
}

}  // namespace Orvik::Tools
