// orvik-levels solve: the fewest turns that win a level, the arrangement that
// does it and the route the ship then sails. With --write-thresholds it also
// sets the level's star thresholds from them, by the rule every shipped level
// keeps, and writes the file back.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "LevelBoards.h"
#include "LevelMaker.h"
#include "ToolSupport.h"
#include "engine/Files.h"

namespace Orvik::Tools {

// Solves first, prints the JSON next and touches the file last, so the answer is already on stdout
// if writing the thresholds then fails. Without --write-thresholds a level that cannot be won is
// still a successful run, with "solvable" false.
int RunSolve(const std::vector<std::string>& args) {
    std::optional<std::filesystem::path> level;
    std::optional<std::filesystem::path> assets;
    bool writeThresholds = false;
    const Engine::ParsedArgs parsed = ParseToolOptions(args, {{"assets", true}, {"write-thresholds"}});
    for (const Engine::ParsedOption& option : parsed.options) {
        if (option.name == "assets") assets = option.value;
        else writeThresholds = true;
    }
    if (parsed.operands.empty()) throw UsageError("LEVEL is missing");
    if (parsed.operands.size() > 1) throw UsageError("one LEVEL only (also got " + parsed.operands[1] + ")");
    level = parsed.operands.front();

    ToolRuntime tool(assets);
    Levels::LevelConfig config = ReadSoundLevelFile(*level);
    Levels::LevelSolver::Solution solution;
    try {
        // Whatever the solver throws is reported as a finding about this level, with its path in
        // front.
        solution = SolveLevel(config);
    } catch (const std::exception& e) {
        throw Finding(level->string() + ": " + e.what());
    }
    // Stops before anything is printed, because a search given up as too large proves neither
    // answer.
    if (solution.tooLarge) throw Finding(level->string() + ": " + TooLargeToProve());

    nlohmann::ordered_json out;
    out["solvable"] = solution.solvable;
    // "turns", "rotations" and "route" appear only for a level that can be won, so a reader of the
    // output must check "solvable" first.
    if (solution.solvable) {
        out["turns"] = solution.turns;
        out["rotations"] = nlohmann::ordered_json::array();
        for (const auto& turn : solution.rotations)
            out["rotations"].push_back({{"position", {turn.position.x, turn.position.y}}, {"rotation", turn.rotation}});
        out["route"] = RouteJson(solution.route);
    }
    std::printf("%s\n", out.dump().c_str());

    if (writeThresholds) {
        if (!solution.solvable) throw Finding(level->string() + ": cannot be won; thresholds not written");
        // A reference into config, so the new values are in what ToJson writes below.
        Levels::GeneralLevelData& general = config.data.general;
        general.highTurnCount = solution.turns;
        // The margin depends on the number of tiles. With 7 fewest turns and a margin of 3,
        // highTurnCount becomes 7 and normalTurnCount 10.
        general.normalTurnCount =
            solution.turns + Levels::LevelSolver::NormalTurnMargin(static_cast<int>(config.data.map.tiles.size()));
        std::string error;
        // The whole file is written anew in ToJson's fixed layout, so hand formatting in the old
        // file is not kept.
        if (!Engine::Files::WriteAtomically(*level, LevelMaker::ToJson(config), &error))
            throw Finding(level->string() + ": " + error);
        // Goes to stderr to leave the JSON as the only text on stdout.
        std::fprintf(stderr, "%s: highTurnCount %d, normalTurnCount %d\n", level->string().c_str(),
                     general.highTurnCount, general.normalTurnCount);
    }
    return EXIT_SUCCESS_CODE;
}

}  // namespace Orvik::Tools
