// orvik-levels check and solve, run as designers and CI run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/support/TempFolder.h"
#include "support/ToolRunner.h"

namespace fs = std::filesystem;
using TestSupport::RunLevelTool;
using TestSupport::ToolRun;

namespace {

// Runs the level tool with the arguments a user would type and compares its exit code, stdout and
// stderr with fixed expectations. The checked-in fixture levels supply known faults, the shipped
// assets must pass clean, and whatever a test writes goes into the fixture's temporary folder. The
// exit codes follow one scheme: 0 for an answer, 1 for a finding in a level, catalogue or output
// path, 2 for bad usage. Later tests chain commands, so a level made by generate is handed to
// solve, and the docs table is compared with report. Much of the output is matched byte for byte,
// so rewording a message means changing these tests too.
class LevelTool : public ::testing::Test {
protected:
    ToolRun Tool(const std::vector<std::string>& args) { return RunLevelTool(args, folder.Path()); }

    static fs::path Fixtures() { return TestSupport::SourceRoot() / "tests" / "game" / "fixtures" / "check"; }
    static std::string Level(const std::string& name) { return (Fixtures() / "Levels" / (name + ".json")).string(); }

    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(LevelTool, CheckPrintsEveryProblemAndASummary) {
    const std::string root = Fixtures().string();
    const ToolRun run = Tool({"check", "--assets", root});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string catalogue = root + "/Configs/LevelsStorage.json";
    // The whole report is compared, so order matters too: problems of the catalogue come first,
    // then those found inside the level files. The summary counts catalogue entries rather than
    // files, which is how "Levels/good", listed in two locations, helps to make 5 levels.
    EXPECT_EQ(run.out,
              catalogue + ": location 2 \"loc_empty\" has no levels\n" +
              catalogue + ": level \"Levels/nowhere\": its file " + root + "/Levels/nowhere.json does not exist\n" +
              catalogue + ": level \"Levels/good\": tutorial panel \"Tutorials/Absent\": " + root +
              "/Tutorials/Absent.json does not exist\n" +
              root + "/Levels/thresholds.json: highTurnCount 3 is above normalTurnCount 2\n" +
              root + "/Levels/unsolvable.json: cannot be won: no arrangement of its tiles sails the ship to a castle "
                     "with enough power\n"
                     "checked 5 levels in 3 locations: 5 problems\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(LevelTool, CheckPassesTheShippedCatalogue) {
    const ToolRun run = Tool({"check", "--assets", (TestSupport::SourceRoot() / "assets").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Only the tail of the summary is matched, so the shipped catalogue can gain levels and
    // locations without breaking this test.
    EXPECT_NE(run.out.find(" locations: no problems\n"), std::string::npos) << run.out;
}

TEST_F(LevelTool, CheckWithoutItsCatalogue) {
    const ToolRun run = Tool({"check", "--assets", folder.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    // A missing catalogue counts as one problem and the summary still follows, with zero counts
    // and the singular "1 problem".
    EXPECT_EQ(run.out, (folder.Path() / "Configs" / "LevelsStorage.json").string() +
                           ": does not exist\nchecked 0 levels in 0 locations: 1 problem\n");
}

TEST_F(LevelTool, SolvePrintsTheFewestTurnsTheirArrangementAndRoute) {
    const ToolRun run = Tool({"solve", Level("good"), "--assets", Fixtures().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The text is compared unparsed, which also pins the order of the keys and the final newline.
    // Rotation 0 beside turns 1 shows that "rotation" is the position the tile ends in, not the
    // number of times it was turned.
    EXPECT_EQ(run.out,
              R"({"solvable":true,"turns":1,"rotations":[{"position":[1,0],"rotation":0}],"route":[)"
              R"({"position":[0,0],"originFrom":"Left","originTo":"Right"},)"
              R"({"position":[1,0],"originFrom":"Left","originTo":"Right"},)"
              R"({"position":[2,0],"originFrom":"Left","originTo":"Left"}]})"
              "\n");

    const ToolRun lost = Tool({"solve", Level("unsolvable"), "--assets", Fixtures().string()});
    // For solve, "cannot be won" is a valid answer and exits 0; check counts the same level as a
    // problem and exits 1.
    EXPECT_EQ(lost.exitCode, 0) << lost.err;
    EXPECT_EQ(lost.out, "{\"solvable\":false}\n");
}

TEST_F(LevelTool, SolveRefusesBrokenLevelsAndBadUsage) {
    const std::string assets = Fixtures().string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // a part of what stderr says
    };
    // The exit code tells the two kinds of failure apart: a level file that is there but has bad
    // contents gives 1, while a missing file, a missing folder or a wrong argument gives 2.
    const Case cases[] = {
        {{"solve", Level("two-drakkars"), "--assets", assets}, 1,
         Level("two-drakkars") + ": 2 tiles carry the Drakkar (at 0,0, 0,1); exactly one must\n"},
        {{"solve", Level("broken"), "--assets", assets}, 1, Level("broken") + ": is not valid JSON"},
        {{"solve", Level("nowhere"), "--assets", assets}, 2, "nowhere.json: no such level file"},
        {{"solve"}, 2, "LEVEL is missing"},
        {{"solve", Level("good"), Level("good")}, 2, "one LEVEL only"},
        {{"solve", Level("good"), "--fast"}, 2, "orvik-levels solve: unknown option '--fast'\nTry 'orvik-levels solve --help'"},
        {{"solve", Level("good"), "--assets"}, 2, "option '--assets' needs a value"},
        {{"check", "extra"}, 2, "orvik-levels check: unexpected argument 'extra'\n"},
        {{"check", "--assets", (folder.Path() / "nowhere").string()}, 2, "no such folder"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.err);
        const ToolRun run = Tool(k.args);
        EXPECT_EQ(run.exitCode, k.exitCode) << run.err;
        EXPECT_NE(run.err.find(k.err), std::string::npos) << run.err;
        // A refusal leaves stdout empty, so a program reading JSON from it never receives half an
        // answer or a message.
        EXPECT_EQ(run.out, "");
    }
}

// A designer's level with thresholds of its own gets the fewest turns and the
// margin of its board written back; a level that cannot be won keeps its file.
TEST_F(LevelTool, SolveWritesTheThresholdsOfTheFewestTurnsBackIntoTheLevel) {
    // A file that cannot be opened reads as an empty string here, with no error, so callers have
    // to check the text before relying on it.
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const fs::path good = folder.Path() / "good.json";
    std::string text = read(Level("good"));
    const std::string thresholds = R"("highTurnCount": 1, "normalTurnCount": 2)";
    // The fixture has to spell the two thresholds exactly like this. Without the check, a changed
    // fixture would make find return npos and replace throw std::out_of_range.
    ASSERT_NE(text.find(thresholds), std::string::npos);
    // 5 and 9 both differ from the 1 and 2 expected below, so the test can pass only if the tool
    // really rewrites both numbers.
    text.replace(text.find(thresholds), thresholds.size(), R"("highTurnCount": 5, "normalTurnCount": 9)");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(good) << text;
    const ToolRun run = Tool({"solve", good.string(), "--assets", Fixtures().string(), "--write-thresholds"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, good.string() + ": highTurnCount 1, normalTurnCount 2\n");
    const auto general = nlohmann::json::parse(read(good))["data"]["general"];
    EXPECT_EQ(general["highTurnCount"], 1);
    EXPECT_EQ(general["normalTurnCount"], 2);  // three tiles: one turn of margin
    // Solving the written file again must print the same bytes as the run that wrote it. This
    // shows both that the rewrite left the board alone and that --write-thresholds adds nothing to
    // stdout.
    EXPECT_EQ(Tool({"solve", good.string(), "--assets", Fixtures().string()}).out, run.out)
        << "the written level is the same level";

    const fs::path lost = folder.Path() / "unsolvable.json";
    // The tool is asked to write, so it works on a copy; the fixture itself must stay as it is for
    // the other tests.
    fs::copy_file(Level("unsolvable"), lost);
    const std::string before = read(lost);
    const ToolRun refused = Tool({"solve", lost.string(), "--assets", Fixtures().string(), "--write-thresholds"});
    // The same level exits 0 under plain solve. Here it exits 1, because the write that was asked
    // for could not be done.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, lost.string() + ": cannot be won; thresholds not written\n");
    EXPECT_EQ(read(lost), before);
}

TEST_F(LevelTool, TheCatalogueTableInTheDocsIsTheReportOfTheShippedCatalogue) {
    const ToolRun run = Tool({"report", "--assets", (TestSupport::SourceRoot() / "assets").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(TestSupport::SourceRoot() / "docs" / "levels.md");
    std::string line;
    std::string table;
    bool inside = false;
    bool closed = false;
    while (std::getline(in, line)) {
        // The order of these tests keeps both marker lines out of the table: the closing marker
        // ends the loop before the line is added, and the opening marker sets the flag only after
        // that step. Taking the value of inside means a closing marker that comes before any
        // opening one is ignored.
        if (line == "<!-- /report -->") closed = inside;
        if (closed) break;
        if (inside) table += line + "\n";
        if (line == "<!-- report -->") inside = true;
    }
    // Without this check, a document that lost its markers would show up as a confusing difference
    // between tables instead of naming the cause.
    ASSERT_TRUE(closed) << "docs/levels.md has no <!-- report --> ... <!-- /report --> block";
    EXPECT_EQ(table, run.out) << "docs/levels.md is out of date: run make levels";
}

TEST_F(LevelTool, ReportShowsBrokenAndUnwinnableLevels) {
    const std::string root = Fixtures().string();
    const ToolRun run = Tool({"report", "--assets", root});
    EXPECT_EQ(run.exitCode, 1);
    // There is one row for each catalogue entry, so "Levels/good" appears twice, with "-" or 2 in
    // the last column according to its entry. A level that cannot be won is still read and shows
    // its counts, whereas a broken one shows question marks, even when its file exists, as with
    // thresholds.json. A location with no levels gets no row.
    EXPECT_EQ(run.out,
              "| location | level | tiles | branching tiles | towers | shipyards | fewest turns | highTurnCount | "
              "normalTurnCount | stars to open |\n"
              "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n"
              "| loc_sound | Levels/good | 3 | 0 | 0 | 0 | 1 | 1 | 2 | - |\n"
              "| loc_sound | Levels/unsolvable | 3 | 0 | 1 | 0 | cannot be won | 1 | 2 | - |\n"
              "| loc_faults | Levels/nowhere | ? | ? | ? | ? | broken | ? | ? | - |\n"
              "| loc_faults | Levels/good | 3 | 0 | 0 | 0 | 1 | 1 | 2 | 2 |\n"
              "| loc_faults | Levels/thresholds | ? | ? | ? | ? | broken | ? | ? | - |\n");
    // Stderr gives the reasons for the two broken rows only; the unwinnable level is fully
    // described by its row.
    EXPECT_EQ(run.err, root + "/Configs/LevelsStorage.json: level \"Levels/nowhere\": its file " + root +
                           "/Levels/nowhere.json does not exist\n" + root +
                           "/Levels/thresholds.json: highTurnCount 3 is above normalTurnCount 2\n");
}

TEST_F(LevelTool, GenerateMakesLevelsThatSolveConfirms) {
    struct Case {
        std::vector<std::string> flags;
        int tiles;
        int towers;
        int shipyards;
        int castlePower;
    };
    // The expected numbers repeat the flags, and where a flag is left out they hold the default:
    // no towers, no shipyards, castle power 1. The last seed is the largest unsigned 64-bit value,
    // and its castle power of 0 must not be mistaken for an absent flag.
    const Case cases[] = {
        {{"--seed", "1", "--tiles", "3"}, 3, 0, 0, 1},
        {{"--seed", "7", "--tiles", "9", "--towers", "1"}, 9, 1, 0, 1},
        {{"--seed", "42", "--tiles", "16", "--towers", "2", "--shipyards", "2", "--castle-power", "3"}, 16, 2, 2, 3},
        {{"--seed", "18446744073709551615", "--tiles", "24", "--shipyards", "3", "--castle-power", "0"}, 24, 0, 3, 0},
    };
    for (const Case& k : cases) {
        // This relies on every case giving --seed first and --tiles second, so that elements 1 and
        // 3 are their values.
        SCOPED_TRACE(k.flags[1] + " / " + k.flags[3]);
        std::vector<std::string> args{"generate"};
        args.insert(args.end(), k.flags.begin(), k.flags.end());
        const ToolRun first = Tool(args);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // The same arguments, the same bytes; to a file as to stdout.
        EXPECT_EQ(Tool(args).out, first.out);
        // The folder has to exist first, because generate refuses an --out path whose folder is
        // missing. Each case writes to the same file, so from the second case on the tool also has
        // to replace an existing level.
        std::filesystem::create_directories(folder.Path() / "made");
        const std::string file = (folder.Path() / "made" / "level.json").string();
        args.insert(args.end(), {"--out", file});
        const ToolRun written = Tool(args);
        ASSERT_EQ(written.exitCode, 0) << written.err;
        EXPECT_EQ(written.out, "");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), first.out);

        const auto level = nlohmann::json::parse(first.out);
        const auto& general = level.at("data").at("general");
        const auto& tiles = level.at("data").at("map").at("tiles");
        EXPECT_EQ(static_cast<int>(tiles.size()), k.tiles);
        int towers = 0, shipyards = 0, castles = 0;
        for (const auto& tile : tiles) {
            // Each comparison adds 0 or 1, so the sums count the tiles of that content.
            towers += tile.at("contentType") == "Tower";
            shipyards += tile.at("contentType") == "Shipyard";
            if (tile.at("contentType") == "Castle") {
                ++castles;
                EXPECT_EQ(tile.at("contentPower"), k.castlePower);
            }
        }
        EXPECT_EQ(towers, k.towers);
        EXPECT_EQ(shipyards, k.shipyards);
        // This also makes sure that the castle power check inside the loop ran, and ran once.
        EXPECT_EQ(castles, 1);

        const ToolRun solved = Tool({"solve", file});
        ASSERT_EQ(solved.exitCode, 0) << solved.err;
        const auto solution = nlohmann::json::parse(solved.out);
        ASSERT_EQ(solution.at("solvable"), true);
        const int turns = solution.at("turns");
        // A level already won as authored would report 0 turns and leave the player nothing to do.
        EXPECT_GE(turns, 1) << "won before any turn";
        EXPECT_EQ(general.at("highTurnCount"), turns);
        // The margin grows with the board, by integer division: 3 tiles give 1 + 0 = 1 spare turn,
        // 9 give 1 + 1 = 2, 16 give 1 + 2 = 3 and 24 give 1 + 4 = 5.
        EXPECT_EQ(general.at("normalTurnCount"), turns + 1 + k.tiles / 6);
    }
    // The repeat runs above would also pass if the seed were ignored. Here everything but the seed
    // is equal, so a difference can come only from the seed.
    const ToolRun other = Tool({"generate", "--seed", "2", "--tiles", "9", "--towers", "1"});
    EXPECT_NE(other.out, Tool({"generate", "--seed", "7", "--tiles", "9", "--towers", "1"}).out);
}

// Whatever the seed and the contents, the ship starts with power to sail:
// generate checks what it made by check's rules and fails on a breach.
TEST_F(LevelTool, GeneratedShipsStartWithPower) {
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The remainders vary the contents along with the seed: shipyards run through 0 to 3 and
        // castle power through 0 to 2. Seed 7, for example, asks for 3 shipyards and power 1. Ten
        // seeds give ten different pairs of the twelve possible.
        const ToolRun made = Tool({"generate", "--seed", std::to_string(seed), "--tiles", "10", "--shipyards",
                                   std::to_string(seed % 4), "--castle-power", std::to_string(seed % 3)});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_GT(nlohmann::json::parse(made.out).at("data").at("general").at("drakkarPower"), 0);
    }
}

TEST_F(LevelTool, GenerateRefusesBadUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The limits are tried one step outside: 2 tiles where 3 are needed, 61 where 60 are allowed.
    // Start and castle take two of the 5 tiles, which leaves room for 3 contents, so 2 towers and
    // 2 shipyards are one too many. Seed -1 must be refused rather than wrap round to a huge
    // unsigned number.
    const Case cases[] = {
        {{"generate", "--tiles", "5"}, "--seed is missing"},
        {{"generate", "--seed", "1"}, "--tiles is missing"},
        {{"generate", "--seed", "-1", "--tiles", "5"}, "--seed -1: expected a whole number"},
        {{"generate", "--seed", "1", "--tiles", "five"}, "--tiles five: expected a whole number"},
        {{"generate", "--seed", "1", "--tiles", "2"}, "--tiles 2: a level needs at least 3"},
        {{"generate", "--seed", "1", "--tiles", "61"}, "--tiles 61: at most 60"},
        {{"generate", "--seed", "1", "--tiles", "5", "--towers", "2", "--shipyards", "2"},
         "at most 3 contents fit on 5 tiles"},
        {{"generate", "--seed", "1", "--tiles", "5", "--size"}, "unknown option '--size'"},
        {{"generate", "--seed", "1", "--tiles", "5", "--out"}, "option '--out' needs a value"},
        // A mistyped folder is told of, not made.
        {{"generate", "--seed", "1", "--tiles", "5", "--out", "no-such-folder/level.json"},
         "--out no-such-folder/level.json: no folder no-such-folder"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.err);
        const ToolRun run = Tool(k.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(k.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The tool's writes replace a link's target and keep its mode; a device or a
// folder in the way is refused with a message, never swapped for a file.
TEST_F(LevelTool, WritesFollowLinksKeepTheModeAndRefuseWhatIsNotAFile) {
    const ToolRun device = Tool({"generate", "--seed", "1", "--tiles", "5", "--out", "/dev/full"});
    EXPECT_EQ(device.exitCode, 1);
    EXPECT_NE(device.err.find("/dev/full is not a regular file"), std::string::npos) << device.err;
    // Writing a temporary file and renaming it over the path would leave an ordinary file here, so
    // the test looks at the device again after the refusal.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    const ToolRun folderInTheWay = Tool({"generate", "--seed", "1", "--tiles", "5", "--out", folder.Path().string()});
    EXPECT_EQ(folderInTheWay.exitCode, 1);
    EXPECT_NE(folderInTheWay.err.find("is not a regular file"), std::string::npos) << folderInTheWay.err;

    const fs::path target = folder.Path() / "levels" / "good.json";
    fs::create_directories(target.parent_path());
    // Parsing and dumping again gives the text a known layout, with one space after each colon, so
    // the search below does not depend on how the fixture is formatted.
    std::string text = nlohmann::json::parse(std::ifstream(Level("good"))).dump(2);
    const std::string thresholds = R"("highTurnCount": 1)";
    ASSERT_NE(text.find(thresholds), std::string::npos);
    text.replace(text.find(thresholds), thresholds.size(), R"("highTurnCount": 0)");
    std::ofstream(target) << text;
    // Owner read and write plus group read is 0640. Under the common umask 022 a newly created
    // file would get 0644, so a replacement that forgot to copy the mode would be noticed.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, mode);
    const fs::path link = folder.Path() / "good-link.json";
    // The link holds a relative path, which is resolved from the link's own folder and not from
    // the working directory of the tool.
    fs::create_symlink("levels/good.json", link);

    const ToolRun run = Tool({"solve", link.string(), "--assets", Fixtures().string(), "--write-thresholds"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Renaming a new file over the given path would have replaced the link itself and left the
    // target with its old threshold.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(target))["data"]["general"]["highTurnCount"], 1)
        << "the link's target holds the new thresholds";
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, mode);
}

namespace {

// A level of a hundred forks packed together and a castle the ship can never
// take: proving that it cannot be won means trying more arrangements than
// anyone could wait for.
std::string ForestOfForks() {
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    auto tile = [&tiles](int x, int y, const char* kind, int rotation, const char* content, int power) {
        tiles.push_back({{"position", {x, y}}, {"tileId", kind}, {"startRotation", rotation},
                         {"contentType", content}, {"contentPower", power}});
    };
    tile(-1, 0, "start", 0, "Drakkar", 1);
    // Each second row shifts one further left, so the rows stay packed together: row 0 covers x 0
    // to 9 and row 9 covers x -4 to 5. The formula spreads the start rotations over 0 to 5; x 2
    // and y 3 give 21 % 6 = 3.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) tile(x - y / 2, y, "fork", (3 * x + 5 * y) % 6, "None", 0);
    // Power 5 stands against a ship of power 1, and no fork holds anything that could add to it.
    // The forks end at x 9, so the castle does not touch them either.
    tile(12, 0, "castle", 0, "Castle", 5);
    nlohmann::ordered_json level = {
        {"data", {{"general", {{"drakkarPower", 1}, {"highTurnCount", 1}, {"normalTurnCount", 2}}},
                  {"map", {{"tiles", tiles}}}}}};
    return level.dump();
}

// An asset folder with the shipped tile kinds and a catalogue of one level.
fs::path OneLevelAssets(const fs::path& folder, const std::string& name, const std::string& text) {
    const fs::path assets = folder / "assets";
    // An ofstream does not create folders and reports nothing when it fails to open, so both
    // folders must be there before the files are written.
    fs::create_directories(assets / "Configs");
    fs::create_directories(assets / "Levels");
    fs::copy(TestSupport::SourceRoot() / "assets" / "Tiles", assets / "Tiles", fs::copy_options::recursive);
    fs::copy_file(TestSupport::SourceRoot() / "assets" / "Configs" / "TilesConfig.json",
                  assets / "Configs" / "TilesConfig.json");
    std::ofstream(assets / "Levels" / (name + ".json")) << text;
    // The name goes into the JSON as it is, without escaping, and must match the file written
    // above; the catalogue leaves out the ".json" ending.
    std::ofstream(assets / "Configs" / "LevelsStorage.json")
        << R"({"locations": [{"name": "loc_fjord", "levels": [{"level": "Levels/)" << name
        << R"(", "needStarsToOpen": false, "starsToOpen": 0}]}]})";
    return assets;
}

}  // namespace

// A closed loop of channels the ship can be sent round: check warns where,
// after how few turns, and still passes. Here the level as authored already
// leads round it, and turning the first curve opens the way to the castle.
TEST_F(LevelTool, CheckWarnsOfALoopTheShipCanBeSentRound) {
    // The first six tiles form the ring 0,0 to 1,0 to 1,1 to 0,1 to -1,1 to -1,0 and back to 0,0.
    // The castle at 2,-1 lies outside it, next to the curve at 1,0.
    const std::string loop = R"({"data": {"general": {"drakkarPower": 1, "highTurnCount": 2, "normalTurnCount": 3},
        "map": {"tiles": [
        {"position": [0, 0], "tileId": "start", "startRotation": 0, "contentType": "Drakkar", "contentPower": 1},
        {"position": [1, 0], "tileId": "curve_wide", "startRotation": 0, "contentType": "None", "contentPower": 0},
        {"position": [1, 1], "tileId": "curve_sharp", "startRotation": 5, "contentType": "None", "contentPower": 0},
        {"position": [0, 1], "tileId": "straight", "startRotation": 0, "contentType": "None", "contentPower": 0},
        {"position": [-1, 1], "tileId": "curve_wide", "startRotation": 3, "contentType": "None", "contentPower": 0},
        {"position": [-1, 0], "tileId": "curve_sharp", "startRotation": 2, "contentType": "None", "contentPower": 0},
        {"position": [2, -1], "tileId": "castle", "startRotation": 1, "contentType": "Castle", "contentPower": 1}]}}})";
    const fs::path assets = OneLevelAssets(folder.Path(), "loop", loop);
    const ToolRun run = Tool({"check", "--assets", assets.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The warning is printed on stdout with the report but is not counted, so the summary still
    // says "no problems" and the exit code stays 0.
    EXPECT_EQ(run.out, (assets / "Levels" / "loop.json").string() +
                           ": warning: 0 turns send the ship round a loop of channels back into 0,0, where it stops "
                           "in defeat\nchecked 1 level in 1 location: no problems\n");
}

// The solver has a budget: past it, solve and check say the level is too
// large to prove and exit with a finding instead of searching on.
TEST_F(LevelTool, ALevelTooLargeToProveIsAFindingOfSolveAndCheck) {
    const fs::path assets = OneLevelAssets(folder.Path(), "forks", ForestOfForks());
    const std::string level = (assets / "Levels" / "forks.json").string();

    const ToolRun solve = Tool({"solve", level, "--assets", assets.string()});
    // Exit 1 sets "not proven" apart from "proven unwinnable", which solve answers with exit 0 and
    // JSON.
    EXPECT_EQ(solve.exitCode, 1);
    EXPECT_EQ(solve.out, "");
    // The match stops before the number, so the size of the budget can change without touching
    // this test.
    EXPECT_NE(solve.err.find(level + ": too large to prove: the solver's budget of"), std::string::npos) << solve.err;

    const ToolRun check = Tool({"check", "--assets", assets.string()});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find(level + ": too large to prove"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("checked 1 level in 1 location: 1 problem\n"), std::string::npos) << check.out;
}

namespace {

// The command line reads as getopt_long's do: --name=value, "--" before an
// operand that looks like an option, --version; bad usage is one line and a
// pointer to --help, exit 2.
TEST_F(LevelTool, TheCommandLineKeepsTheUsualConventions) {
    const ToolRun version = Tool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("orvik-levels ") + Engine::AppInfo::BuildVersion() + "\n");

    const ToolRun joined = Tool({"generate", "--seed=4", "--tiles=6"});
    EXPECT_EQ(joined.exitCode, 0) << joined.err;
    EXPECT_EQ(joined.out, Tool({"generate", "--seed", "4", "--tiles", "6"}).out);

    // After "--" a file named like an option is a file.
    std::ofstream(folder.Path() / "-odd.json") << "{";
    const ToolRun odd = Tool({"solve", "--", (folder.Path() / "-odd.json").string()});
    EXPECT_EQ(odd.exitCode, 1) << odd.err;
    EXPECT_NE(odd.err.find("-odd.json: is not valid JSON"), std::string::npos) << odd.err;

    // These messages are compared whole. The pointer to --help names the command once it is known,
    // as in 'orvik-levels check --help', and the bare program name when the command itself is
    // wrong or absent.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refused[] = {
        {{"--bogus"}, "orvik-levels: unknown option '--bogus'\nTry 'orvik-levels --help' for more information.\n"},
        {{"sail"}, "orvik-levels: unknown command 'sail'\nTry 'orvik-levels --help' for more information.\n"},
        {{"check", "--assets"},
         "orvik-levels check: option '--assets' needs a value\nTry 'orvik-levels check --help' for more information.\n"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.args.front());
        const ToolRun run = Tool(r.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, r.err);
    }
}

}  // namespace
