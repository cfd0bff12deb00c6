// FindPath as the voyage calls it (several times for every turn of a tile),
// on the board's plain value with no runtime: on the largest shipped level
// (beside a floor that only writes its route), the largest starter level,
// and an adversarial board of about sixty branching tiles joined into
// rings, where the unbounded search would never end. Each run also reports
// how many allocations one FindPath makes once the finder's buffers have
// grown (expected: none).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "Allocations.h"
#include "Game/BoardState.h"
#include "Game/PathFinder.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"
#include "Levels/MapData.h"
#include "Levels/TileKinds.h"
#include "engine/Runtime.h"

namespace {

using Orvik::Game::Core::Transition;

// The board of a map, read with the shipped tile kinds in a runtime that is
// gone before anything is measured.
Orvik::Game::BoardState BoardOf(const Orvik::Levels::MapData& map) {
    Engine::Runtime runtime;
    return Orvik::Levels::TileKinds().Board(map);
}

Orvik::Levels::LevelConfig Level(const char* level) {
    Engine::Runtime runtime;
    return Orvik::Levels::LevelConfig::Load(level);
}

Orvik::Levels::MapData LevelMap(const char* level) { return Level(level).data.map; }

// The largest shipped level's winning arrangement, and its route.
Orvik::Levels::LevelSolver::Solution LargestSolved() {
    const Orvik::Levels::LevelConfig level = Level("Levels/3-12");
    return Orvik::Levels::LevelSolver::Solve(BoardOf(level.data.map), level.data.general.drakkarPower);
}

void Run(benchmark::State& state, const Orvik::Game::BoardState& board) {
    Orvik::Game::PathFinder finder;
    Orvik::Game::PathFinder::Route route;
    finder.FindPath(board, board.StartTilePosition(), Transition::Left, route);  // the buffers grow here
    const long before = BenchSupport::Allocations();
    long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindPath(board, board.StartTilePosition(), Transition::Left, route));
        ++calls;
    }
    state.counters["route"] = static_cast<double>(route.size());
    state.counters["allocs/call"] = calls ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(calls) : 0;
}

// Triples on two thirds of a parallelogram, turned so that every channel meets
// a channel: the tiles form a honeycomb of rings, each of six branching tiles.
// The start tile feeds into one corner; the castle stands apart, unreachable,
// so every branch is followed to its end.
Orvik::Levels::MapData Honeycomb(int width, int height) {
    Orvik::Levels::MapData map;
    auto tile = [&map](Engine::Vec2i p, const char* kind, int rotation, Orvik::Game::TileContentType content) {
        Orvik::Levels::TileData t;
        t.position = p;
        t.tileId = kind;
        t.startRotation = rotation;
        t.contentType = content;
        map.tiles.push_back(t);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Vec2i p{x - y / 2, y};
            const int type = ((p.x - p.y) % 3 + 3) % 3;
            if (type == 1) continue;
            tile(p, "triple", type == 0 ? 0 : 1, Orvik::Game::TileContentType::None);
        }
    }
    // (0, 0) is of the first kind: its Left faces the start at (-1, 0).
    tile({-1, 0}, "start", 0, Orvik::Game::TileContentType::Drakkar);
    tile({-10, 20}, "castle", 0, Orvik::Game::TileContentType::Castle);
    return map;
}

// The first location's last level as the player leaves it when the ship sets
// off: turned into its winning arrangement, so the route runs through its
// branching tile to the castle.
void BM_FindPathFirstLocationFinale(benchmark::State& state) {
    Orvik::Game::BoardState board = BoardOf(LevelMap("Levels/1-12"));
    const std::pair<Engine::Vec2i, int> taps[] = {{{1, 0}, 1}, {{3, 0}, 1}, {{2, 1}, 2},
                                                  {{3, 1}, 2}, {{4, 1}, 1}, {{5, 0}, 1}};
    for (const auto& [position, count] : taps) {
        Orvik::Game::BoardTile& tile = board.At(position);
        tile.SetRotation(tile.rotation + count);
    }
    Run(state, board);
}

// The largest shipped level in the winning arrangement the solver finds, as
// the ship sets off on it.
void BM_FindPathLargestShippedLevel(benchmark::State& state) {
    Run(state, LargestSolved().arrangement);
}

// The floor beside it: no search at all, only writing that level's route
// into the caller's buffer, which any path finder has to do.
void BM_FindPathFloorWritingTheRoute(benchmark::State& state) {
    const Orvik::Game::PathFinder::Route known = LargestSolved().route;
    Orvik::Game::PathFinder::Route route;
    route.reserve(known.size());
    for (auto _ : state) {
        route.clear();
        for (const auto& step : known) route.push_back(step);
        benchmark::DoNotOptimize(route.data());
        benchmark::ClobberMemory();
    }
    state.counters["route"] = static_cast<double>(route.size());
}

void BM_FindPathRingsOfBranchingTiles(benchmark::State& state) {
    const Orvik::Game::BoardState board = BoardOf(Honeycomb(10, 9));
    state.counters["tiles"] = static_cast<double>(board.Count());
    Run(state, board);
}

}  // namespace

BENCHMARK(BM_FindPathFloorWritingTheRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPathLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPathFirstLocationFinale)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPathRingsOfBranchingTiles)->Unit(benchmark::kMicrosecond);
