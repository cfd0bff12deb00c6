// orvik-levels report: the catalogue as a Markdown table, one row per level,
// with the solver's fewest turns beside the thresholds. docs/levels.md holds
// the shipped catalogue's table (`make levels` rewrites it).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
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
    bool Of(const std::string& tileId) {
        auto found = known.find(tileId);
        if (found != known.end()) return found->second;
        const Levels::TileOriginData* kind = Levels::TilesConfig::GetTile(tileId);
        const bool branches =
            kind && Levels::TileTemplateData::Load(kind->tileTemplate).OriginTransitions().Count() >= 3;
        known.emplace(tileId, branches);
        return branches;
    }

private:
    std::map<std::string, bool> known;
};

std::string Row(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const auto& cell : cells) row += " " + cell + " |";
    return row + "\n";
}

}  // namespace

int RunReport(const std::vector<std::string>& args) {
    std::optional<std::filesystem::path> assets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--assets") {
            if (i + 1 >= args.size()) throw UsageError("--assets needs a value");
            assets = args[++i];
        } else {
            throw UsageError("report: unexpected argument " + arg);
        }
    }
    ToolRuntime tool(assets);

    std::vector<LevelValidator::Problem> problems;
    const auto catalogue = LevelValidator::ReadCatalogue(problems);
    std::string table = Row({"location", "level", "tiles", "branching tiles", "towers", "shipyards", "fewest turns",
                             "highTurnCount", "normalTurnCount", "stars to open"});
    table += "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    Branching branching;
    if (catalogue) {
        for (const auto& location : catalogue->Locations()) {
            for (const auto& entry : location.Levels()) {
                const std::string starsToOpen = entry.NeedStarsToOpen() ? std::to_string(entry.StarsToOpen()) : "-";
                std::vector<LevelValidator::Problem> found;
                const auto level = LevelValidator::ReadEntryLevel(entry, found);
                if (level) {
                    auto structural = LevelValidator::CheckLevel(*level, LevelValidator::AssetFile(entry.LevelPath()));
                    found.insert(found.end(), structural.begin(), structural.end());
                }
                if (!found.empty()) {
                    problems.insert(problems.end(), found.begin(), found.end());
                    table += Row({location.Name(), entry.LevelPath(), "?", "?", "?", "?", "broken", "?", "?",
                                  starsToOpen});
                    continue;
                }
                int branches = 0, towers = 0, shipyards = 0;
                for (const auto& tile : level->data.map.tiles) {
                    branches += branching.Of(tile.tileId);
                    towers += tile.contentType == Game::TileContentType::Tower;
                    shipyards += tile.contentType == Game::TileContentType::Shipyard;
                }
                std::string fewest;
                try {
                    const auto solution = SolveLevel(*level);
                    fewest = solution.solvable ? std::to_string(solution.turns) : "cannot be won";
                } catch (const std::exception& e) {
                    problems.push_back({LevelValidator::AssetFile(entry.LevelPath()), e.what()});
                    fewest = "broken";
                }
                const auto& general = level->data.general;
                table += Row({location.Name(), entry.LevelPath(), std::to_string(level->data.map.tiles.size()),
                              std::to_string(branches), std::to_string(towers), std::to_string(shipyards), fewest,
                              std::to_string(general.highTurnCount), std::to_string(general.normalTurnCount),
                              starsToOpen});
            }
        }
    }
    std::fputs(table.c_str(), stdout);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    return problems.empty() ? EXIT_SUCCESS_CODE : EXIT_FINDING;
}

}  // namespace Orvik::Tools
