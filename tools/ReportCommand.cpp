// orvik-levels report: the catalogue as a Markdown table, one row per level,
// with the solver's fewest turns beside the thresholds. docs/levels.md holds
// the shipped catalogue's table (`make levels` rewrites it).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Commands.h"
#include "Game/TileContentType.h"
#include "LevelBoards.h"
#include "Levels/LevelValidator.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "ToolSupport.h"

namespace Orvik::Tools {

namespace {

using Levels::LevelValidator;

// Tiles whose kind has three or more open sides: where the route branches.
class Branching {
public:
    // Looks each tile id up once and keeps the answer, so a kind used by many tiles across the
    // catalogue has its template loaded a single time per report. An id with no known kind is
    // remembered as not branching.
    bool Of(const std::string& tileId) {
        auto found = known.find(tileId);
        if (found != known.end()) return found->second;
        const Levels::TileOriginData* kind = Levels::TilesConfig::GetTile(tileId);
        // The null check must come first: it stops an unknown kind from being dereferenced for its
        // template.
        const bool branches =
            kind && Levels::TileTemplateData::Load(kind->tileTemplate).OriginTransitions().Count() >= 3;
        known.emplace(tileId, branches);
        return branches;
    }

private:
    std::map<std::string, bool> known;
};

// Cells "a" and "b" give "| a | b |" and a line break.
std::string Row(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const auto& cell : cells) row += " " + cell + " |";
    return row + "\n";
}

}  // namespace

// The table goes to stdout and the problems to stderr, so redirected output holds Markdown alone.
// One problem, from the walk or from a level, is enough to turn the exit code into EXIT_FINDING;
// the table is printed either way.
int RunReport(const std::vector<std::string>& args) {
    ToolRuntime tool(ParseAssetsOnly(args));

    // Ten columns. The alignment line below and both Row calls in the walk must keep the same
    // count and order.
    std::string table = Row({"location", "level", "tiles", "branching tiles", "towers", "shipyards", "fewest turns",
                             "highTurnCount", "normalTurnCount", "stars to open"});
    table += "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    std::vector<LevelValidator::Problem> problems;
    Branching branching;
    const CatalogueWalk walk = WalkCatalogue([&](const CatalogueLevel& visit) {
        const Levels::LevelInfo& entry = visit.entry;
        const std::string starsToOpen = entry.NeedStarsToOpen() ? std::to_string(entry.StarsToOpen()) : "-";
        problems.insert(problems.end(), visit.problems.begin(), visit.problems.end());
        // A level that did not load still gets its row. The stars come from the catalogue entry,
        // so they can be shown even here.
        if (!visit.level) {
            table += Row({visit.location.Name(), entry.LevelPath(), "?", "?", "?", "?", "broken", "?", "?",
                          starsToOpen});
            return;
        }
        const Levels::LevelConfig& level = *visit.level;
        int branches = 0, towers = 0, shipyards = 0;
        for (const auto& tile : level.data.map.tiles) {
            branches += branching.Of(tile.tileId);
            // The comparison adds 1 for a match and 0 otherwise.
            towers += tile.contentType == Game::TileContentType::Tower;
            shipyards += tile.contentType == Game::TileContentType::Shipyard;
        }
        // Stays "broken" only when there is no solution at all, and then the solver's error joins
        // the problems. "too large to prove" is kept apart from "cannot be won", since the first
        // leaves the question open.
        std::string fewest = "broken";
        if (visit.solution)
            fewest = visit.solution->solvable   ? std::to_string(visit.solution->turns)
                     : visit.solution->tooLarge ? "too large to prove"
                                                : "cannot be won";
        else
            problems.push_back({visit.file, visit.solverError});
        const auto& general = level.data.general;
        table += Row({visit.location.Name(), entry.LevelPath(), std::to_string(level.data.map.tiles.size()),
                      std::to_string(branches), std::to_string(towers), std::to_string(shipyards), fewest,
                      std::to_string(general.highTurnCount), std::to_string(general.normalTurnCount), starsToOpen});
    });
    // The walk's own problems are known only once it has returned, yet they are listed ahead of
    // those gathered level by level.
    problems.insert(problems.begin(), walk.problems.begin(), walk.problems.end());
    std::fputs(table.c_str(), stdout);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    return problems.empty() ? EXIT_SUCCESS_CODE : EXIT_FINDING;
}

}  // namespace Orvik::Tools
