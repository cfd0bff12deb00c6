// The heads-up hint must answer within one frame (16.7 ms at 60 frames a
// second) on every shipped level, on the boards a player asks it about: the
// level as it opens, half way to the fewest turns, and every tile turned one
// step astray (the most left to undo). Beside it, the floor: copying the
// board's value, the least a hint on it can cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "Game/BoardState.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelHint.h"
#include "Levels/LevelSolver.h"
#include "Levels/LevelStorageConfig.h"
#include "Levels/TileKinds.h"
#include "engine/Runtime.h"
#include "Budgets.h"

namespace {

// One frame at 60 frames a second.
constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

enum Board { OPENED, HALF_WAY, ASTRAY, BOARD_KINDS };
const char* const BOARD_NAMES[BOARD_KINDS] = {"opened", "half way", "astray"};

struct HintCase {
    std::string name;
    Orvik::Game::BoardState boards[BOARD_KINDS];
    int drakkarPower = 1;
    int highTurnCount = 0;
};

std::vector<HintCase> MakeCases() {
    Engine::Runtime runtime;
    const Orvik::Levels::TileKinds kinds;
    std::vector<HintCase> cases;
    const auto storage = Orvik::Levels::LevelStorageConfig::LoadConfig();
    for (const auto& location : storage.Locations())
        for (const auto& entry : location.Levels()) {
            const auto& data = entry.Level().data;
            HintCase c;
            c.name = entry.LevelPath();
            c.drakkarPower = data.general.drakkarPower;
            c.highTurnCount = data.general.highTurnCount;
            const Orvik::Game::BoardState opened = kinds.Board(data.map);
            c.boards[OPENED] = opened;
            // Half of the best arrangement's tiles turned as it wants them.
            c.boards[HALF_WAY] = opened;
            const auto solution = Orvik::Levels::LevelSolver::Solve(opened, c.drakkarPower);
            for (std::size_t i = 0; i < solution.rotations.size() / 2; ++i)
                c.boards[HALF_WAY].At(solution.rotations[i].position).SetRotation(solution.rotations[i].rotation);
            c.boards[ASTRAY] = opened;
            for (std::size_t i = 0; i < opened.Count(); ++i)
                c.boards[ASTRAY][i].SetRotation(opened[i].rotation + 1);
            cases.push_back(std::move(c));
        }
    return cases;
}

const std::vector<HintCase>& Cases() {
    static const std::vector<HintCase> cases = MakeCases();
    return cases;
}

const HintCase* CaseOf(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= Cases().size()) {
        state.SkipWithError("no such level");
        return nullptr;
    }
    return &Cases()[index];
}

void BM_HintShippedLevel(benchmark::State& state) {
    const HintCase* c = CaseOf(state);
    if (!c) return;
    const auto board = static_cast<std::size_t>(state.range(1));
    state.SetLabel(c->name + " " + BOARD_NAMES[board]);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto hint = Orvik::Levels::LevelHint::For(c->boards[board], c->drakkarPower, c->highTurnCount);
        benchmark::DoNotOptimize(hint);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const double each = spent.count() / static_cast<double>(state.iterations());
    if (each > FRAME_BUDGET_MS)
        BenchSupport::FailBudget(state, "a hint took " + std::to_string(each) + " ms, more than a frame");
}
// Every shipped level, in play order, on each of the three boards.
BENCHMARK(BM_HintShippedLevel)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 35, 1), {OPENED, HALF_WAY, ASTRAY}})
    ->Unit(benchmark::kMillisecond);

// The floor: the hint's own copy of the largest board's value.
void BM_HintFloorCopyBoard(benchmark::State& state) {
    const Orvik::Game::BoardState* largest = nullptr;
    for (const auto& c : Cases())
        if (!largest || c.boards[OPENED].Count() > largest->Count()) largest = &c.boards[OPENED];
    for (auto _ : state) {
        Orvik::Game::BoardState copy = *largest;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_HintFloorCopyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
