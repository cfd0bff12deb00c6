// The shipped catalogue as a player meets it: every level, in play order, on
// the real root and level scene, stepping through its tutorial, tapping the
// solver's fewest turns, pressing play and sailing to a three-star victory.
// The thresholds are checked against the solver as well, and the star gates
// against what a player can have collected before them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Global/ABTest.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"
#include "Levels/TileKinds.h"
#include "Levels/LevelStorageConfig.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "Scenes/ScriptRunner.h"
#include "Game/PointyHexMap.h"
#include "engine/Entity.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/CataloguePlay.h"
#include "support/ScriptHost.h"

namespace {

using Orvik::Levels::LevelSolver;
using Orvik::Levels::LevelStorageConfig;

// What a player has to do on one level: the taps of the fewest turns.
struct Plan {
    std::string level;
    std::vector<std::string> panels;
    std::string taps;  // "tap 1,0; tap 1,0; ..."
};

// Solves every level of the catalogue on a board of its own, checks its
// thresholds against the rule and turns each solution into taps. Clockwise
// taps only, as the player turns tiles.
std::vector<Plan> PlanCatalogue() {
    TestSupport::TempFolder data;
    Engine::Runtime runtime{{.dataFolder = data.Path()}};
    Engine::Headless::HeadlessPlatform headless{runtime};
    std::vector<Plan> plans;
    const auto catalogue = LevelStorageConfig::LoadConfig();
    for (const auto& location : catalogue.Locations()) {
        for (const auto& entry : location.Levels()) {
            SCOPED_TRACE(entry.LevelPath());
            const auto& level = entry.Level().data;
            const auto solution = LevelSolver::Solve(Orvik::Levels::TileKinds().Board(level.map), level.general.drakkarPower);
            EXPECT_TRUE(solution.solvable);
            EXPECT_GT(solution.turns, 0) << "won before any turn";
            const int tiles = static_cast<int>(level.map.tiles.size());
            EXPECT_EQ(level.general.highTurnCount, solution.turns);
            EXPECT_EQ(level.general.normalTurnCount, solution.turns + LevelSolver::NormalTurnMargin(tiles));

            std::map<std::pair<int, int>, int> start;
            for (const auto& tile : level.map.tiles) start[{tile.position.x, tile.position.y}] = tile.startRotation;
            Plan plan{entry.LevelPath(), entry.TutorPanels(), ""};
            for (const auto& turn : solution.rotations) {
                const int taps = ((turn.rotation - start[{turn.position.x, turn.position.y}]) % 6 + 6) % 6;
                for (int i = 0; i < taps; ++i)
                    plan.taps += "tap " + std::to_string(turn.position.x) + "," + std::to_string(turn.position.y) + "; ";
            }
            plans.push_back(std::move(plan));
        }
    }
    return plans;
}

}  // namespace

TEST(ShippedLevels, EachIsWonWithThreeStarsByTheSolversTurnsInPlayOrder) {
    const std::vector<Plan> plans = PlanCatalogue();
    ASSERT_FALSE(plans.empty());

    TestSupport::CataloguePlay game;
    Orvik::Global::LevelsManager& levels = game.Levels();

    std::size_t played = 0;
    const auto& locations = levels.Config().Locations();
    for (std::size_t i = 0; i < locations.size(); ++i) {
        for (std::size_t j = 0; j < locations[i].Levels().size(); ++j, ++played) {
            const Plan& plan = plans[played];
            SCOPED_TRACE(plan.level);
            const auto coords = TestSupport::CataloguePlay::At(i, j);
            // Three stars on every level before it open it, star gates included.
            ASSERT_NE(levels.GetLevelData(coords), nullptr) << "not open after three stars on every level before it";
            ASSERT_TRUE(game.Open(coords));

            // The tutorial opens by itself on a level never won; its continue
            // button shows after two seconds.
            std::string script;
            for (std::size_t k = 0; k < plan.panels.size(); ++k) script += "wait 2.6; press TutorContinue; ";
            script += "wait 0.5; " + plan.taps + "wait 0.5; play; wait 0.2; play; run";
            TestSupport::ScriptHost host(game.headless);
            Orvik::Scenes::ScriptRunner runner(host);
            runner.Run(Orvik::Scenes::ScriptRunner::Parse(script));
            const auto transcript = runner.Transcript();
            EXPECT_EQ(transcript["outcome"], "victory") << script;
            EXPECT_EQ(transcript["stars"], 3);
        }
    }
    EXPECT_EQ(played, plans.size());
}

TEST(ShippedLevels, StarGatesAreWithinReachOfATwoStarPlayer) {
    TestSupport::TempFolder data;
    Engine::Runtime runtime{{.dataFolder = data.Path()}};
    const auto catalogue = LevelStorageConfig::LoadConfig();
    int before = 0;
    for (const auto& location : catalogue.Locations()) {
        for (const auto& entry : location.Levels()) {
            SCOPED_TRACE(entry.LevelPath());
            if (entry.NeedStarsToOpen()) {
                EXPECT_GT(entry.StarsToOpen(), before) << "a gate a one-star player passes is no gate";
                EXPECT_LE(entry.StarsToOpen(), 2 * before);
            }
            ++before;
        }
    }
}
