// orvik-levels check: every rule of the level catalogue and its levels, and
// that every level can be won. One line per problem, then a summary.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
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
    std::optional<std::filesystem::path> assets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--assets") {
            if (i + 1 >= args.size()) throw UsageError("--assets needs a value");
            assets = args[++i];
        } else {
            throw UsageError("check: unexpected argument " + arg);
        }
    }
    ToolRuntime tool(assets);

    using Levels::LevelValidator;
    std::vector<LevelValidator::Problem> unsolved;
    std::size_t locations = 0;
    std::size_t levels = 0;
    std::vector<LevelValidator::Problem> problems = LevelValidator::CheckCatalogue(
        [&unsolved](const Levels::LevelLocation&, const Levels::LevelInfo&, const Levels::LevelConfig& level,
                    const std::string& file) {
            try {
                if (!SolveLevel(level).solvable)
                    unsolved.push_back({file, "cannot be won: no arrangement of its tiles sails the ship to a "
                                              "castle with enough power"});
            } catch (const std::exception& e) {
                unsolved.push_back({file, std::string("cannot be solved: ") + e.what()});
            }
        });
    std::vector<LevelValidator::Problem> ignored;
    if (const auto catalogue = LevelValidator::ReadCatalogue(ignored)) {
        locations = catalogue->Locations().size();
        for (const auto& location : catalogue->Locations()) levels += location.Levels().size();
    }
    problems.insert(problems.end(), unsolved.begin(), unsolved.end());

    for (const auto& problem : problems) std::printf("%s\n", problem.Text().c_str());
    std::printf("checked %s in %s: %s\n", Count(levels, "level", "levels").c_str(),
                Count(locations, "location", "locations").c_str(),
                problems.empty() ? "no problems" : Count(problems.size(), "problem", "problems").c_str());
    return problems.empty() ? EXIT_SUCCESS_CODE : EXIT_FINDING;
}

}  // namespace Orvik::Tools
