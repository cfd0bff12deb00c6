// orvik-levels route, run as a designer runs it: the executable on a level
// file, its JSON on stdout, its message on stderr, its exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LevelFileFixture.h"
#include "support/ToolRunner.h"

namespace fs = std::filesystem;
using TestSupport::ToolRun;

namespace {

// Runs the route command on small level files and checks the JSON it prints, its messages and its
// exit codes. The base fixture supplies the level files, the temporary folder and the call to the
// tool; this class adds one tile at a negative position, so that such coordinates can be given on
// the command line. One table covers rotations that give a route and another covers refusals,
// where stdout must stay empty.
class RouteTool : public TestSupport::LevelFileFixture {
protected:
    // The small level with a dead end further left, at a negative position.
    fs::path Level() {
        // The text starts with a comma because it continues the list of tiles that the small level
        // already has.
        return SmallLevel(R"(,
              {"position": [-2, 3], "tileId": "deadend", "startRotation": 0, "contentType": "None", "contentPower": 0})");
    }
};

// Builds a step in the shape the tool prints, so expected and printed routes compare as JSON
// values and spacing or key order plays no part.
nlohmann::json Step(int x, int y, const char* from, const char* to) {
    return {{"position", {x, y}}, {"originFrom", from}, {"originTo", to}};
}

}  // namespace

TEST_F(RouteTool, PrintsTheRouteTurnsAndCompletion) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        nlohmann::json route;
        int turns;
        bool complete;
    };
    const nlohmann::json fromStart = nlohmann::json::array({Step(0, 0, "Left", "Right")});
    // The middle tile is entered at Right and left at Left although the ship moves from x 0 to x
    // 2: the sides are named as on the unturned tile, not as they lie on the board.
    const nlohmann::json through =
        nlohmann::json::array({Step(0, 0, "Left", "Right"), Step(1, 0, "Right", "Left"), Step(2, 0, "Left", "Left")});
    // A position without ":N" is one rotation. Rotations by 2 and 5 make 7, a full round of 6 plus
    // 1, so they give the same route and turns as a single one. The turns are not simply the sum
    // of the N values: the last case rotates by 4 and by 1 and expects 3.
    const Case cases[] = {
        {"as authored", {}, fromStart, 0, false},
        {"one turn joins the channel", {"--rotate", "1,0"}, through, 1, true},
        {"rotations on one tile add up", {"--rotate", "1,0:2", "--rotate", "1,0:5"}, through, 1, true},
        {"a turning tile stops the route, after all rotations", {"--turning", "1,0", "--rotate", "1,0:3"}, fromStart,
         1, false},
        {"negative coordinates, and a turn away from the start", {"--rotate", "-2,3:4", "--rotate", "0,0"},
         nlohmann::json::array({Step(0, 0, "Left", "Right")}), 3, false},
    };
    const std::string level = Level().string();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> args{"route", level};
        args.insert(args.end(), k.flags.begin(), k.flags.end());
        const ToolRun run = Tool(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // With exceptions switched off, bad output gives a discarded value, so the next check can
        // fail with the text that was printed instead of ending the test by a throw.
        const auto json = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << run.out;
        EXPECT_EQ(json.at("route"), k.route);
        EXPECT_EQ(json.at("turns"), k.turns);
        EXPECT_EQ(json.at("complete"), k.complete);
        // The keys in the documented order.
        EXPECT_EQ(run.out.find("{\"route\":"), 0u) << run.out;
    }
}

TEST_F(RouteTool, ATurningStartTileHasNoRoute) {
    const ToolRun run = Tool({"route", Level().string(), "--turning", "0,0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    // With the start tile still turning there is no route at all, and the tool prints null rather
    // than an empty list. The turn under way is already counted, though no --rotate was given.
    EXPECT_TRUE(json.at("route").is_null());
    EXPECT_EQ(json.at("turns"), 1);
    EXPECT_EQ(json.at("complete"), false);
}

TEST_F(RouteTool, ProblemsAndBadUsageHaveTheirExitCodes) {
    const std::string level = Level().string();
    const std::string broken = WriteLevel("broken.json", "{\"data\": ").string();
    // This level also has no ship and no castle, yet the unknown tile kind is what the message
    // must name.
    const std::string unknownKind = WriteLevel("unknown.json", R"({"data": {
        "general": {"drakkarPower": 1, "highTurnCount": 1, "normalTurnCount": 2},
        "map": {"tiles": [{"position": [0, 0], "tileId": "nope", "startRotation": 0, "contentType": "None",
                           "contentPower": 0}]}}})").string();
    // Tiles at the ends of int: x + 1 wraps round to the other end, where
    // the castle stands, and the route looked complete through tiles that are
    // not neighbours. The numbers are refused as every command refuses them.
    const std::string farApart = WriteLevel("far.json", R"({"data": {
        "general": {"drakkarPower": 1, "highTurnCount": 1, "normalTurnCount": 2},
        "map": {"tiles": [
          {"position": [2147483647, 0], "tileId": "start", "startRotation": 0, "contentType": "Drakkar", "contentPower": 0},
          {"position": [-2147483648, 0], "tileId": "castle", "startRotation": 0, "contentType": "Castle", "contentPower": 1}
        ]}}})").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;  // a part of what stderr says
    };
    // Exit 2 covers what was typed, including a position where the level has no tile and a file or
    // folder that does not exist. Exit 1 covers what the files contain, down to a route that fails
    // while it is being followed, as with the bent fixture and its own asset folder.
    const Case cases[] = {
        {{"route"}, 2, "LEVEL is missing"},
        {{"route", level, "--rotate"}, 2, "option '--rotate' needs a value"},
        {{"route", level, "--rotate", "1;0"}, 2, "--rotate 1;0"},
        {{"route", level, "--rotate", "1,0:-1"}, 2, "--rotate 1,0:-1"},
        {{"route", level, "--rotate", "5,5"}, 2, "no tile at 5,5"},
        {{"route", level, "--turning", "5,5"}, 2, "no tile at 5,5"},
        {{"route", level, "--fast"}, 2, "unknown option '--fast'"},
        {{"route", level, level}, 2, "one LEVEL only"},
        {{"route", (folder.Path() / "missing.json").string()}, 2, "missing.json: no such level file"},
        {{"route", level, "--assets", (folder.Path() / "nowhere").string()}, 2, "no such folder"},
        {{"nonsense"}, 2, "unknown command"},
        {{"route", broken}, 1, "broken.json: not valid JSON"},
        {{"route", unknownKind}, 1, "unknown.json: Can't find tile kind \"nope\""},
        {{"route", farApart}, 1, "far.json: tile 2147483647,0: a coordinate is outside -1000..1000"},
        {{"route", Fixture("bent/bent.json"), "--assets", Fixture("bent")}, 1, "Can't find current transition"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        const ToolRun run = Tool(k.args);
        EXPECT_EQ(run.exitCode, k.exitCode) << run.err;
        EXPECT_NE(run.err.find(k.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST_F(RouteTool, HelpListsTheCommands) {
    const ToolRun run = Tool({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // The usage line is matched literally, so a new or renamed option of route has to be changed
    // here as well.
    EXPECT_NE(run.out.find("route LEVEL [--assets DIR] [--rotate X,Y[:N]]... [--turning X,Y]..."), std::string::npos)
        << run.out;
    // Calling the tool with no command is bad usage, while asking for help is a success.
    EXPECT_EQ(Tool({}).exitCode, 2);
}
