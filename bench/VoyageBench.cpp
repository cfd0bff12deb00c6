// One frame of the level scene while the ship sails a long straight route:
// the ship's traces and step, the route line's head following it, the route
// recomputed as it crosses into a tile, and everything else a frame of the
// level does. Reports the allocations per sailing frame, and fails when any
// sailing frame allocates: the line's head is rewritten in place, the ship
// and the path finder keep their buffers, the tweens' working list keeps its
// storage. The frame in which the ship reaches the castle is no sailing frame
// (the level's end saves, reports and opens its screen): it is left out, and
// the level is restarted from its end screen as a player does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Allocations.h"
#include "Budgets.h"
#include "Game/DrakkarMoveable.h"
#include "Game/GameBehaviour.h"
#include "Game/Move.h"
#include "Game/RewindController.h"
#include "Game/UI/GameEndData.h"
#include "Game/UI/GameMenuManager.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr int STRAIGHTS = 30;
// Google Benchmark's first short runs only size the real one; they are not judged.
constexpr long JUDGED_FRAMES = 1000;

// The shipped tile kinds and locale table, with a catalogue of one long level,
// in a folder of the benchmark's own that goes when it ends.
struct Assets {
    Assets() {
        const std::filesystem::path shipped = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
        std::filesystem::create_directories(root / "assets" / "Configs");
        std::filesystem::create_directories(root / "assets" / "Levels");
        std::filesystem::copy(shipped / "Tiles", root / "assets" / "Tiles", std::filesystem::copy_options::recursive);
        for (const char* config : {"TilesConfig.json", "LocaleConfig.json"})
            std::filesystem::copy_file(shipped / "Configs" / config, root / "assets" / "Configs" / config);
        std::string tiles = R"({"position": [0, 0], "tileId": "start", "startRotation": 0, "contentType": "Drakkar", "contentPower": 0})";
        for (int x = 1; x <= STRAIGHTS; ++x)
            tiles += R"(, {"position": [)" + std::to_string(x) +
                     R"(, 0], "tileId": "straight", "startRotation": 0, "contentType": "None", "contentPower": 0})";
        tiles += R"(, {"position": [)" + std::to_string(STRAIGHTS + 1) +
                 R"(, 0], "tileId": "castle", "startRotation": 0, "contentType": "Castle", "contentPower": 1})";
        std::ofstream(root / "assets" / "Levels" / "Long.json")
            << R"({"data": {"general": {"drakkarPower": 1, "highTurnCount": 1, "normalTurnCount": 2}, "map": {"tiles": [)"
            << tiles << "]}}}";
        std::ofstream(root / "assets" / "Configs" / "LevelsStorage.json")
            << R"({"locations": [{"name": "loc_fjord", "levels": [{"level": "Levels/Long", "needStarsToOpen": false, "starsToOpen": 0}]}]})";
    }
    ~Assets() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orvik-voyage-bench-" + std::to_string(::getpid()));
};

void SetSail(Engine::Headless::HeadlessPlatform& headless) {
    Engine::Runtime::Current().Services().Get<Orvik::Game::GameBehaviour>().Rewind().RewindStart();
    headless.RunFrames(10);
}

// As a player restarts from the end screen: it comes up, restart goes back
// to the heads-up menu and resets the level, the heads-up bar slides in.
void Restart(Engine::Headless::HeadlessPlatform& headless, Orvik::Game::GameBehaviour& driver) {
    headless.RunFrames(120);
    driver.MenuManager().BackToMain();
    driver.Play(Orvik::Game::Move::Restart());
    headless.RunFrames(30);
    SetSail(headless);
}

void BM_SailingFrame(benchmark::State& state) {
    Assets assets;
    Engine::Runtime runtime{{.assetRoot = assets.root / "assets", .dataFolder = assets.root / "data"}};
    Engine::Headless::HeadlessPlatform headless{runtime};
    Orvik::Scenes::GameContent::Register();
    Orvik::Global::LevelsManager& levels = Orvik::Global::Main::Of(runtime.Services()).LevelsManager();
    levels.SetSelectedLevel(levels.GetLevel({0, 0}));
    Engine::Scenes::Load(Orvik::Scenes::LevelScene::NAME);
    headless.RunFrames(1);
    Orvik::Game::GameBehaviour& driver = runtime.Services().Get<Orvik::Game::GameBehaviour>();
    bool ended = false;
    auto endSubscription = driver.OnGameEnd.SubscribeScoped([&](const Orvik::Game::UI::GameEndData&) { ended = true; });
    SetSail(headless);

    long allocations = 0;
    long allocatingFrames = 0;
    long frames = 0;
    for (auto _ : state) {
        if (ended || !driver.DrakkarMoveable().IsMove()) {
            state.PauseTiming();
            Restart(headless, driver);
            ended = false;
            state.ResumeTiming();
        }
        const long before = BenchSupport::Allocations();
        headless.RunFrames(1);
        if (ended) continue;
        const long made = BenchSupport::Allocations() - before;
        allocations += made;
        allocatingFrames += made > 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["allocating frames"] = static_cast<double>(allocatingFrames);
    if (frames >= JUDGED_FRAMES && allocatingFrames > 0)
        BenchSupport::FailBudget(state, "sailing frames allocate: " + std::to_string(allocatingFrames) + " of " +
                                            std::to_string(frames) + " frames made " + std::to_string(allocations) +
                                            " allocations");
}

}  // namespace

BENCHMARK(BM_SailingFrame)->Unit(benchmark::kMicrosecond);

