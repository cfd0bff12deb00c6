// The solver over the whole shipped catalogue, as `orvik-levels check` runs
// it: every level's board built as a plain value, then solved. The goal
// is well under a second for the catalogue. Each level alone is measured
// too, with how many arrangements (whole or partly decided) its search
// examined.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"
#include "Levels/LevelStorageConfig.h"
#include "Levels/TileKinds.h"
#include "engine/Runtime.h"

namespace {

struct Catalogue {
    Catalogue() {
        Engine::Runtime runtime;
        const auto storage = Orvik::Levels::LevelStorageConfig::LoadConfig();
        for (const auto& location : storage.Locations())
            for (const auto& entry : location.Levels()) {
                names.push_back(entry.LevelPath());
                levels.push_back(entry.Level());
            }
    }
    std::vector<std::string> names;
    std::vector<Orvik::Levels::LevelConfig> levels;
};

const Catalogue& Shipped() {
    static const Catalogue catalogue;
    return catalogue;
}

// Builds and solves the levels (their tile kinds read in a runtime of their
// own); the arrangements examined.
std::uint64_t SolveAll(const std::vector<const Orvik::Levels::LevelConfig*>& levels, int& solved,
                       std::uint64_t* work = nullptr) {
    Engine::Runtime runtime;
    const Orvik::Levels::TileKinds kinds;
    std::uint64_t examined = 0;
    for (const auto* level : levels) {
        const auto solution =
            Orvik::Levels::LevelSolver::Solve(kinds.Board(level->data.map), level->data.general.drakkarPower);
        examined += solution.examined;
        if (work) *work += solution.work;
        solved += solution.solvable;
    }
    return examined;
}

void BM_SolveShippedCatalogue(benchmark::State& state) {
    std::vector<const Orvik::Levels::LevelConfig*> levels;
    for (const auto& level : Shipped().levels) levels.push_back(&level);
    std::uint64_t examined = 0;
    int solved = 0;
    for (auto _ : state) {
        solved = 0;
        examined = SolveAll(levels, solved);
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["solved"] = solved;
    state.counters["examined"] = static_cast<double>(examined);
}
BENCHMARK(BM_SolveShippedCatalogue)->Unit(benchmark::kMillisecond);

void BM_SolveShippedLevel(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= Shipped().levels.size()) {
        state.SkipWithError("no such level");
        return;
    }
    state.SetLabel(Shipped().names[index]);
    std::uint64_t examined = 0;
    std::uint64_t work = 0;
    int solved = 0;
    for (auto _ : state) {
        work = 0;
        examined = SolveAll({&Shipped().levels[index]}, solved, &work);
    }
    state.counters["examined"] = static_cast<double>(examined);
    // The share of the solver's budget the level takes.
    state.counters["budget%"] = 100.0 * static_cast<double>(work) /
                                static_cast<double>(Orvik::Levels::LevelSolver::DEFAULT_BUDGET);
}
// One entry for each of the shipped catalogue's 36 levels, in play order.
BENCHMARK(BM_SolveShippedLevel)->DenseRange(0, 35)->Unit(benchmark::kMillisecond);

}  // namespace
