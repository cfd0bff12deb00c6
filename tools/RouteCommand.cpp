// orvik-levels route: builds a level's board, turns tiles as asked and prints
// the route the ship would sail from the start tile at rest.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "Game/Core/Transition.h"
#include "Game/PathFinder.h"
#include "Game/PointyHexMap.h"
#include "Game/TileAnimation.h"
#include "Game/TileRotateAnimationData.h"
#include "Game/Visual/TilePresenter.h"
#include "Scenes/BoardTemplates.h"
#include "ToolSupport.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Orvik::Tools {

namespace {

// The parsed command line. `rotations` are played to their end before the route is searched, while
// `turning` tiles are still moving during the search.
struct RouteArgs {
    std::filesystem::path level;
    std::optional<std::filesystem::path> assets;
    std::vector<std::pair<Engine::Vec2i, int>> rotations;  // in the order first named, added up
    std::vector<Engine::Vec2i> turning;
};

// Takes options and the one LEVEL in any order. Positions are checked only for their form here;
// whether the board has such a tile is found out once it is built.
RouteArgs ParseRouteArgs(const std::vector<std::string>& args) {
    RouteArgs parsed;
    bool haveLevel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the loop doesn't see it again and a value starting with
        // "-", such as a negative coordinate, isn't taken for an option. `arg` still refers to the
        // option itself, which keeps the error messages right.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--assets") {
            parsed.assets = value();
        } else if (arg == "--rotate") {
            const std::string& text = value();
            const auto colon = text.find(':');
            // Without a colon, `substr(0, npos)` is the whole text and the count becomes 1: "2,3"
            // is one step, "2,3:4" is four.
            const auto position = ParsePosition(text.substr(0, colon));
            const auto count = colon == std::string::npos ? std::optional<int>(1) : ParseCount(text.substr(colon + 1));
            if (!position || !count) throw UsageError("--rotate " + text + ": expected X,Y or X,Y:N");
            auto same = parsed.rotations.begin();
            while (same != parsed.rotations.end() && !(same->first == *position)) ++same;
            // One entry per tile, its count kept as a remainder of six. Naming a tile with 4 and
            // later with 5 leaves (4 + 5) % 6 = 3 steps.
            if (same == parsed.rotations.end())
                parsed.rotations.emplace_back(*position, *count % 6);
            else
                same->second = (same->second + *count % 6) % 6;
        } else if (arg == "--turning") {
            const std::string& text = value();
            const auto position = ParsePosition(text);
            if (!position) throw UsageError("--turning " + text + ": expected X,Y");
            parsed.turning.push_back(*position);
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError("route: unknown option " + arg);
        } else if (!haveLevel) {
            parsed.level = arg;
            haveLevel = true;
        } else {
            throw UsageError("route: one LEVEL only (also got " + arg + ")");
        }
    }
    if (!haveLevel) throw UsageError("route: LEVEL is missing");
    return parsed;
}

Game::Visual::TilePresenter& TileAt(const Game::PointyHexMap& board, Engine::Vec2i position, const RouteArgs& args) {
    auto* tile = board.Tiles().Find(position);
    if (!tile) throw UsageError(args.level.string() + ": no tile at " + PositionText(position));
    return *tile;
}

std::string SideName(Game::Core::Transition side) {
    const auto name = Game::Core::TransitionName(side);
    return name ? std::string(*name) : std::to_string(Game::Core::ToInt(side));
}

}  // namespace

// Arguments are parsed before the runtime starts. Then the order matters: generate the board, play
// the finished rotations, start the unfinished ones, and only then search for the route.
int RunRoute(const std::vector<std::string>& rawArgs) {
    const RouteArgs args = ParseRouteArgs(rawArgs);
    ToolRuntime tool(args.assets);
    const Levels::LevelConfig level = ReadLevelFile(args.level);

    Engine::Entity& entity = Engine::Scenes::Active().CreateEntity("Board");
    Game::PointyHexMap* board = nullptr;
    // Errors from building the board are reported as a Finding against the level file.
    try {
        board = &Scenes::BoardTemplates::BuildBoard(entity);
        board->Generate(level.data.map);
    } catch (const std::exception& e) {
        throw Finding(args.level.string() + ": " + e.what());
    }

    // Finished rotations: six of them bring a tile back exactly, so only the
    // remainder is played, all tiles together, one step at a time.
    const Game::TileRotateAnimationData animData;
    std::vector<std::pair<Game::Visual::TilePresenter*, int>> pending;
    // Looks up every named tile before anything turns, so a wrong position ends the command with
    // the board untouched.
    for (const auto& [position, count] : args.rotations) pending.emplace_back(&TileAt(*board, position, args), count);
    // Called only for its UsageError; the tile is fetched again when its turn starts.
    for (Engine::Vec2i position : args.turning) TileAt(*board, position, args);
    // A tile with count 3 turns in steps 0, 1 and 2 and then sits out. Counts are remainders of
    // six, so step 5 finds nothing left to turn and the loop ends there at the latest.
    for (int step = 0; step < 6; ++step) {
        bool any = false;
        for (auto& [tile, count] : pending) {
            if (count <= step) continue;
            tile->Animation().Rotate(1, animData);
            any = true;
        }
        if (!any) break;
        const auto& tiles = board->Tiles();
        // Waits until no tile on the board is animating, so the next step, or the search, begins
        // with the tiles at rest. 600 is the limit passed for this wait.
        tool.Headless().RunUntil(
            [&tiles] {
                for (const auto& entry : tiles)
                    if (entry.tile->Animation().AnimationPlaying()) return false;
                return true;
            },
            600);
    }
    // Tiles caught in the middle of a turn: one more step, still playing.
    for (Engine::Vec2i position : args.turning) TileAt(*board, position, args).Animation().Rotate(1, animData);

    Game::PathFinder finder;
    std::optional<Game::PathFinder::Route> route;
    try {
        // The search starts at the start tile, entered through its Left side.
        route = finder.FindPath(*board, board->StartTilePosition(), Game::Core::Transition::Left);
    } catch (const std::exception& e) {
        throw Finding(args.level.string() + ": " + e.what());
    }

    nlohmann::ordered_json out;
    // No route prints as null, which keeps it apart from a route without steps, printed as [].
    if (route) {
        out["route"] = nlohmann::ordered_json::array();
        for (const auto& step : *route) {
            out["route"].push_back({{"position", {step.position.x, step.position.y}},
                                    {"originFrom", SideName(step.originFrom)},
                                    {"originTo", SideName(step.originTo)}});
        }
    } else {
        out["route"] = nullptr;
    }
    out["turns"] = board->DeltaRotation();
    // True only when the last step stands on the finish tile. The checks before it keep `back()`
    // from being called on a missing or empty route.
    out["complete"] = route && !route->empty() && route->back().position == board->FinishTilePosition();
    std::printf("%s\n", out.dump().c_str());
    // A route that stops short of the finish is still a successful run; callers have to read
    // "complete".
    return EXIT_SUCCESS_CODE;
}

}  // namespace Orvik::Tools
