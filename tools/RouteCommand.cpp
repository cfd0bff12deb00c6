// orvik-levels route: builds a level's board as a plain value, turns tiles as
// asked and prints the route the ship would sail from the start tile at rest.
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
#include "LevelBoards.h"
#include "Game/Core/Transition.h"
#include "Game/BoardState.h"
#include "Game/Move.h"
#include "Game/PathFinder.h"
#include "Levels/LevelValidator.h"
#include "Levels/TileKinds.h"
#include "ToolSupport.h"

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

RouteArgs ParseRouteArgs(const std::vector<std::string>& args) {
    RouteArgs parsed;
    const Engine::ParsedArgs read = ParseToolOptions(args, {{"assets", true}, {"rotate", true}, {"turning", true}});
    for (const Engine::ParsedOption& option : read.options) {
        const std::string& arg = option.name;
        const std::string& text = option.value;
        if (arg == "assets") {
            parsed.assets = text;
        } else if (arg == "rotate") {
            const auto colon = text.find(':');
            const auto position = ParsePosition(text.substr(0, colon));
            const auto count = colon == std::string::npos ? std::optional<int>(1) : ParseCount(text.substr(colon + 1));
            if (!position || !count) throw UsageError("--rotate " + text + ": expected X,Y or X,Y:N");
            auto same = parsed.rotations.begin();
            while (same != parsed.rotations.end() && !(same->first == *position)) ++same;
            if (same == parsed.rotations.end())
                parsed.rotations.emplace_back(*position, *count % 6);
            else
                same->second = (same->second + *count % 6) % 6;
        } else {
            const auto position = ParsePosition(text);
            if (!position) throw UsageError("--turning " + text + ": expected X,Y");
            parsed.turning.push_back(*position);
        }
    }
    if (read.operands.empty()) throw UsageError("LEVEL is missing");
    if (read.operands.size() > 1) throw UsageError("one LEVEL only (also got " + read.operands[1] + ")");
    parsed.level = read.operands.front();
    return parsed;
}

int TileAt(const Game::BoardState& board, Engine::Vec2i position, const RouteArgs& args) {
    const int index = board.IndexOf(position);
    if (index == Game::BoardState::NO_TILE) throw UsageError(args.level.string() + ": no tile at " + PositionText(position));
    return index;
}


}  // namespace

int RunRoute(const std::vector<std::string>& rawArgs) {
    const RouteArgs args = ParseRouteArgs(rawArgs);
    ToolRuntime tool(args.assets);
    const Levels::LevelConfig level = ReadLevelFile(args.level);
    // Numbers out of bounds are refused as every command refuses them; the
    // other faults of a level are the path finder's to tell.
    const auto problems = Levels::LevelValidator::CheckBounds(level, args.level.string());
    if (!problems.empty()) {
        std::string lines;
        for (const auto& problem : problems) lines += (lines.empty() ? "" : "\n") + problem.Text();
        throw Finding(lines);
    }

    Game::BoardState board;
    try {
        board = Levels::TileKinds().Board(level.data.map);
    } catch (const std::exception& e) {
        throw Finding(args.level.string() + ": " + e.what());
    }

    // Finished turns, played as moves: six of them bring a tile back exactly,
    // so only the remainder counts.
    for (Engine::Vec2i position : args.turning) TileAt(board, position, args);
    for (const auto& [position, count] : args.rotations) {
        const int index = TileAt(board, position, args);
        for (int step = 0; step < count; ++step) {
            Game::ApplyMove(board, Game::Move::Turn(position));
            Game::EndTurn(board, index);
        }
    }
    // Tiles caught in the middle of a turn: one more step, still playing.
    for (Engine::Vec2i position : args.turning) Game::ApplyMove(board, Game::Move::Turn(position));

    Game::PathFinder finder;
    std::optional<Game::PathFinder::Route> route;
    try {
        route = finder.FindPath(board, board.StartTilePosition(), Game::Core::Transition::Left);
    } catch (const std::exception& e) {
        throw Finding(args.level.string() + ": " + e.what());
    }

    nlohmann::ordered_json out;
    out["route"] = route ? RouteJson(*route) : nlohmann::ordered_json(nullptr);
    out["turns"] = board.DeltaRotation();
    out["complete"] = route && !route->empty() && route->back().position == board.FinishTilePosition();
    std::printf("%s\n", out.dump().c_str());
    return EXIT_SUCCESS_CODE;
}

}  // namespace Orvik::Tools
