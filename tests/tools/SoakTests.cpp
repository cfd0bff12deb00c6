// A soak of the whole game under the sanitizers: generated levels played by
// random taps, presses and waits through simulate, seeded so every run plays
// the same games. Whatever the player does, each run ends normally with a
// sound transcript, and the same script plays the same game twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LevelFileFixture.h"
#include "support/ToolRunner.h"

namespace fs = std::filesystem;
using TestSupport::ToolRun;

namespace {

class Soak : public TestSupport::LevelFileFixture {};

// Taps on the level's tiles, touches anywhere on the screen (on whatever
// button is there, as a player's finger lands: play, restart, pause, the
// level-end screen), and short waits, drawn from `seed`, then a run to the
// end. The timer experiment's A group, so the ship sets off by itself.
std::string RandomScript(const nlohmann::json& level, std::uint32_t seed) {
    std::mt19937 random(seed);
    const auto& tiles = level.at("data").at("map").at("tiles");
    std::string script;
    const auto add = [&script](const std::string& command) { script += (script.empty() ? "" : "; ") + command; };
    for (int i = 0; i < 40; ++i) {
        const unsigned kind = random() % 10;
        if (kind < 6) {
            const auto& position = tiles[random() % tiles.size()].at("position");
            add("tap " + std::to_string(position[0].get<int>()) + "," + std::to_string(position[1].get<int>()));
        } else if (kind < 8) {
            add("wait 0." + std::to_string(random() % 10));
        } else {
            add("touch " + std::to_string(random() % 1080) + "," + std::to_string(random() % 1920));
        }
    }
    add("run");
    return script;
}

}  // namespace

TEST_F(Soak, RandomPlayOnGeneratedLevelsEndsNormally) {
    const struct {
        int seed, tiles, towers, shipyards;
    } levels[] = {{11, 6, 1, 0}, {23, 9, 1, 1}, {37, 12, 2, 1}, {41, 16, 2, 2}};
    for (const auto& made : levels) {
        SCOPED_TRACE("level seed " + std::to_string(made.seed));
        const fs::path file = folder.Path() / ("soak-" + std::to_string(made.seed) + ".json");
        const ToolRun generated = Tool({"generate", "--seed", std::to_string(made.seed), "--tiles",
                                        std::to_string(made.tiles), "--towers", std::to_string(made.towers),
                                        "--shipyards", std::to_string(made.shipyards), "--out", file.string()});
        ASSERT_EQ(generated.exitCode, 0) << generated.err;
        const nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
        for (std::uint32_t play = 0; play < 2; ++play) {
            const std::string script = RandomScript(level, static_cast<std::uint32_t>(made.seed) * 100 + play);
            SCOPED_TRACE(script);
            const ToolRun run = Tool({"simulate", file.string(), "--group", "A", "--script", script});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const auto transcript = nlohmann::json::parse(run.out);
            const std::string outcome = transcript.at("outcome");
            EXPECT_TRUE(outcome == "victory" || outcome == "defeat" || outcome == "none") << outcome;
            EXPECT_GE(transcript.at("turns").get<int>(), 0);
            const int stars = transcript.at("stars");
            EXPECT_TRUE(stars >= 0 && stars <= 3) << stars;
            double last = 0;
            for (const auto& event : transcript.at("events")) {
                EXPECT_GE(event.at("t").get<double>(), last) << event.dump();
                last = event.at("t").get<double>();
            }
            if (play == 0) {
                const ToolRun again = Tool({"simulate", file.string(), "--group", "A", "--script", script});
                EXPECT_EQ(again.out, run.out) << "the same script plays the same game";
            }
        }
    }
}
