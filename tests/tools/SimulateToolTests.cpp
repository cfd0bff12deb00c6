// orvik-levels simulate, run as QA runs it: the executable on a level file,
// its transcript on stdout, its message on stderr, its exit code.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LevelFileFixture.h"
#include "support/ToolRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using TestSupport::ToolRun;

namespace {

// Plays whole levels through the simulate command and checks the JSON transcript it prints. A
// script of taps, waits and button presses drives the game, and the transcript gives the outcome,
// the turn counts and a list of timed events, which EventsOf filters by type. The tests cover both
// groups: in A the first turn starts a countdown, while in B the ship waits for the play button.
// Scripts that cannot be carried out end with exit code 2, and a level that breaks a rule with 1.
class SimulateTool : public TestSupport::LevelFileFixture {
protected:
    fs::path Level() { return SmallLevel(); }
};

// The events of one type, in order.
std::vector<nlohmann::json> EventsOf(const nlohmann::json& transcript, const std::string& type) {
    std::vector<nlohmann::json> out;
    // Matches are copied in transcript order, and a type that did not occur gives an empty list,
    // which tests use to show that something did not happen.
    for (const auto& e : transcript["events"])
        if (e["type"] == type) out.push_back(e);
    return out;
}

}  // namespace

TEST_F(SimulateTool, AWinningTapInGroupAPlaysTheVoyageToVictory) {
    const fs::path data = folder.Path() / "data";
    // The data folder is named here so that the test can look for the save file at the end.
    const ToolRun run = Tool({"simulate", Level().string(), "--group", "A", "--data-dir", data.string(), "--script",
                              "tap 1,0; run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto transcript = nlohmann::json::parse(run.out);
    EXPECT_EQ(transcript["outcome"], "victory");
    EXPECT_EQ(transcript["stars"], 3);
    EXPECT_EQ(transcript["turns"], 1);
    EXPECT_EQ(transcript["best"], 1);

    // The transcript starts with the level: its first route, before any turn.
    ASSERT_FALSE(transcript["events"].empty());
    EXPECT_EQ(transcript["events"][0]["type"], "route");
    EXPECT_EQ(transcript["events"][0]["complete"], false);

    const auto rotations = EventsOf(transcript, "rotate");
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_EQ(rotations[0]["position"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(rotations[0]["rotation"], 3);
    // The countdown starts with the first turn and runs down to zero.
    const auto countdown = EventsOf(transcript, "countdown");
    ASSERT_FALSE(countdown.empty());
    EXPECT_EQ(countdown.front()["value"], 3);
    EXPECT_EQ(countdown.back()["value"], 0);
    EXPECT_FALSE(EventsOf(transcript, "ship").empty());
    const auto ends = EventsOf(transcript, "end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["outcome"], "victory");
    EXPECT_EQ(transcript["events"].back()["type"], "end");

    // Events come in the order they happened: game time never goes back.
    double last = 0;
    for (const auto& e : transcript["events"]) {
        // Equal times pass, since several events may happen at the same moment; only a step back
        // fails.
        EXPECT_GE(e["t"].get<double>(), last) << e.dump();
        last = e["t"].get<double>();
    }
    // The run saved its result in the data folder it was given.
    EXPECT_TRUE(fs::exists(data / "Data" / "DAT.save"));
}

// Undo and hint are pressed by name, and the transcript says what they did,
// so a script can follow hints.
TEST_F(SimulateTool, UndoAndHintArePressedByNameAndRecorded) {
    const ToolRun run = Tool({"simulate", Level().string(), "--group", "B", "--script",
                              "press Undo; press Hint; tap 1,0; tap 1,0; press Undo; press Hint; play; run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto transcript = nlohmann::json::parse(run.out);
    const auto hints = EventsOf(transcript, "hint");
    ASSERT_EQ(hints.size(), 1u) << "the second hint finds the route ready";
    EXPECT_EQ(hints[0]["position"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(hints[0]["taps"], 1);
    const auto undos = EventsOf(transcript, "undo");
    ASSERT_EQ(undos.size(), 1u) << "nothing to take back at first";
    EXPECT_EQ(undos[0]["position"], nlohmann::json::array({1, 0}));
    // The turn taken back is a rotation back, heard before the undo itself.
    const auto rotations = EventsOf(transcript, "rotate");
    ASSERT_EQ(rotations.size(), 3u);
    EXPECT_EQ(rotations[2]["rotation"], 3);
    EXPECT_EQ(transcript["outcome"], "victory");
    EXPECT_EQ(transcript["stars"], 3);
}

TEST_F(SimulateTool, WithoutAnActionNothingEnds) {
    // The script ends while the level is still open. That is a valid run with exit code 0, and the
    // outcome is "none" rather than a defeat.
    const ToolRun run = Tool({"simulate", Level().string(), "--group", "A", "--script", "wait 1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto transcript = nlohmann::json::parse(run.out);
    EXPECT_EQ(transcript["outcome"], "none");
    EXPECT_TRUE(EventsOf(transcript, "rotate").empty());
    EXPECT_TRUE(EventsOf(transcript, "end").empty());
}

TEST_F(SimulateTool, CommandsThatCannotBeDoneAreBadUsage) {
    const std::string level = Level().string();
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"simulate", level, "--script", "tap 7,7"}, "\"tap 7,7\": no such tile"},
        {{"simulate", level, "--script", "tap one,0"}, "\"tap one,0\""},
        {{"simulate", level, "--script", "wait soon"}, "\"wait soon\""},
        // Waits are bounded like run: these would never end.
        {{"simulate", level, "--script", "wait 1e30"}, "\"wait 1e30\": longer than the longest wait, 120 s"},
        {{"simulate", level, "--script", "tap 1,0; wait 120.01"}, "\"wait 120.01\": longer than the longest wait"},
        {{"simulate", level, "--script", "wait inf"}, "\"wait inf\": not a number of seconds"},
        {{"simulate", level, "--script", "fly 1,0"}, "\"fly 1,0\": unknown command"},
        {{"simulate", level, "--script", "press Nowhere"}, "no active button \"Nowhere\""},
        {{"simulate", level, "--script", "shot frame.png"}, "\"shot frame.png\""},
        {{"simulate", level, "--group", "C"}, "--group C"},
        {{"simulate", (folder.Path() / "missing.json").string()}, "no such level file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(SimulateTool, GroupBSetsOffOnThePlayButtonAndWinsAfterAFastForward) {
    // The tap alone does not set the ship off in group B. The first `play` comes after a wait of
    // 0.5, so no ship event may carry an earlier time; the second comes while the voyage is under
    // way and speeds it up.
    const ToolRun run = Tool({"simulate", Level().string(), "--group", "B", "--script",
                              "tap 1,0; wait 0.5; play; wait 1; play; run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto transcript = nlohmann::json::parse(run.out);
    EXPECT_EQ(transcript["outcome"], "victory");
    EXPECT_TRUE(EventsOf(transcript, "countdown").empty()) << "group B has no countdown";
    const auto ship = EventsOf(transcript, "ship");
    ASSERT_FALSE(ship.empty());
    EXPECT_GE(ship.front()["t"].get<double>(), 0.5) << "the ship waits for the play button";
    EXPECT_EQ(transcript["events"].back()["type"], "end");
}

TEST_F(SimulateTool, TheScriptPlaysOnThroughRestartHomeAndPlayAgain) {
    // Each `run` has to come before the press that follows it: the end buttons must be active by
    // then, and pressing a button that is not active is refused as bad usage. After EndHome the
    // level is entered again with Play.
    const ToolRun run = Tool({"simulate", Level().string(), "--group", "A", "--script",
                              "tap 1,0; run; press EndRestart; tap 1,0; run; press EndHome; press Play; tap 1,0; run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto transcript = nlohmann::json::parse(run.out);
    const auto ends = EventsOf(transcript, "end");
    ASSERT_EQ(ends.size(), 3u) << run.out;
    for (const auto& end : ends) EXPECT_EQ(end["outcome"], "victory");
    // Every attempt starts from the level's start: one turn each, the tile
    // back at its start rotation after the restart and in the reloaded scene.
    const auto rotations = EventsOf(transcript, "rotate");
    ASSERT_EQ(rotations.size(), 3u);
    for (const auto& rotation : rotations) EXPECT_EQ(rotation["rotation"], 3);
    // The count belongs to the last attempt: three taps were made in all, but a restart and a
    // reload each begin again from 0.
    EXPECT_EQ(transcript["turns"], 1);
    EXPECT_EQ(transcript["best"], 1);
}

TEST_F(SimulateTool, ALevelBreakingAStructuralRuleIsRefused) {
    // The JSON is well formed and its tile kinds exist, but no tile carries a castle. The level is
    // refused with 1 and without a transcript, although the script itself is valid.
    const fs::path level = WriteLevel("no-castle.json", R"({"data": {
        "general": {"drakkarPower": 1, "highTurnCount": 1, "normalTurnCount": 2},
        "map": {"tiles": [
          {"position": [0, 0], "tileId": "start", "startRotation": 0, "contentType": "Drakkar", "contentPower": 0},
          {"position": [1, 0], "tileId": "straight", "startRotation": 0, "contentType": "None", "contentPower": 0}
        ]}}})");
    const ToolRun run = Tool({"simulate", level.string(), "--script", "run"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(level.string() + ": "), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// simulate copies the assets and makes a data folder for a level outside the
// catalogue; neither may outlive the run, however it ends.
TEST_F(SimulateTool, TemporaryFoldersGoWithTheRunAlsoWhenItIsKilled) {
    const fs::path temp = folder.Path() / "tmp";
    const auto left = [&temp] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp)) names.push_back(entry.path().filename().string());
        return names;
    };
    const std::string level = Level().string();
    for (int signal : {0, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::create_directories(temp);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::setenv("TMPDIR", temp.c_str(), 1);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            const char* script = signal == 0 ? "tap 1,0; run" : "wait 100";
            ::execl(ORVIK_LEVELS_EXE, ORVIK_LEVELS_EXE, "simulate", level.c_str(), "--script", script, nullptr);
            ::_exit(127);
        }
        if (signal != 0) {
            // Until the run has made its folders (the copy of the assets and the data).
            for (int i = 0; i < 3000 && left().size() < 2; ++i) ::usleep(10000);
            ASSERT_GE(left().size(), 2u) << "the run never made its folders";
            ::kill(pid, signal);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (signal == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "it ends by the signal, as it would have; it exited with "
                                             << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        EXPECT_EQ(left(), std::vector<std::string>{});
    }
}
