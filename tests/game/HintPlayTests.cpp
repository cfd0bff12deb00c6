// A player who does nothing but follow hints: on every shipped level, press
// Hint, tap the marked tile as many times as it says, and again, until the
// route is ready; then sail. The hints must lead to a three-star win every
// time, each naming a tile and 1 to 5 taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Global/ABTest.h"
#include "Global/LevelFilePlay.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Levels/LevelHint.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "Scenes/ScriptRunner.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/CataloguePlay.h"
#include "support/ScriptHost.h"

namespace {

using Orvik::Scenes::ScriptRunner;

// The last event of the transcript, if it is a hint.
const nlohmann::ordered_json* LastHint(const nlohmann::ordered_json& transcript) {
    const auto& events = transcript["events"];
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((*it)["type"] == "hint") return &*it;
    return nullptr;
}

}  // namespace

TEST(HintPlay, FollowingHintsWinsEveryShippedLevelWithThreeStars) {
    TestSupport::CataloguePlay game;
    Orvik::Global::LevelsManager& levels = game.Levels();

    const auto& locations = levels.Config().Locations();
    ASSERT_FALSE(locations.empty());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        for (std::size_t j = 0; j < locations[i].Levels().size(); ++j) {
            const auto& entry = locations[i].Levels()[j];
            SCOPED_TRACE(entry.LevelPath());
            const auto coords = TestSupport::CataloguePlay::At(i, j);
            Orvik::Global::LevelFilePlay::OpenUpTo(levels, coords);
            ASSERT_TRUE(game.Open(coords));

            TestSupport::ScriptHost host(game.headless);
            ScriptRunner runner(host);
            for (std::size_t k = 0; k < entry.TutorPanels().size(); ++k) runner.Run(ScriptRunner::Step{"press", "TutorContinue"});
            std::size_t hintsSeen = 0;
            int hints = 0;
            for (; hints < 60; ++hints) {
                runner.Run(ScriptRunner::Step{"press", "Hint"});
                const auto transcript = runner.Transcript();
                const auto* hint = LastHint(transcript);
                const std::size_t seen = static_cast<std::size_t>(std::count_if(
                    transcript["events"].begin(), transcript["events"].end(),
                    [](const auto& e) { return e["type"] == "hint"; }));
                if (!hint || seen == hintsSeen) break;  // no new hint: the route is ready
                hintsSeen = seen;
                const int taps = (*hint)["taps"].get<int>();
                ASSERT_GE(taps, 1);
                ASSERT_LE(taps, Orvik::Levels::LevelHint::MAX_TAPS);
                const std::string tile = std::to_string((*hint)["position"][0].get<int>()) + "," +
                                         std::to_string((*hint)["position"][1].get<int>());
                for (int t = 0; t < taps; ++t) runner.Run(ScriptRunner::Step{"tap", tile});
                runner.Run(ScriptRunner::Step{"wait", "0.3"});
            }
            EXPECT_LT(hints, 60) << "the hints never said the route was ready";
            runner.Run(ScriptRunner::Parse("play; wait 0.2; play; run"));
            const auto transcript = runner.Transcript();
            EXPECT_EQ(transcript["outcome"], "victory");
            EXPECT_EQ(transcript["stars"], 3);
        }
    }
}
