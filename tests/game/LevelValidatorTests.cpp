// The structural rules of levels and of the catalogue: each rule has a small
// level or catalogue entry that breaks it (tests/game/fixtures/check, an asset
// folder of its own with a few tile kinds made to break them), and the shipped
// catalogue keeps every rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Levels/LevelValidator.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"

namespace fs = std::filesystem;
using Orvik::Levels::LevelValidator;

namespace {

// The path comes from __FILE__, so the fixtures are read from the source tree, not from the folder
// the tests happen to run in.
fs::path FixtureRoot() { return fs::path(__FILE__).parent_path() / "fixtures" / "check"; }

// The members depend on each other in the order they stand: the runtime takes the temporary
// folder's path, and the headless platform is built on the runtime. They are destroyed in reverse,
// so the folder outlasts both.
class LevelValidatorTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    // With the fixture folder as asset root, the catalogue and the tile templates are looked up
    // there and not among the shipped assets.
    Engine::Runtime runtime{{.assetRoot = FixtureRoot(), .dataFolder = folder.Path()}};
    Engine::Headless::HeadlessPlatform headless{runtime};
};

// Joins the problems one to a line, each closed by a newline. No problems give "", so comparing
// with "" checks that there are none and prints all of them when it fails.
std::string Lines(const std::vector<LevelValidator::Problem>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem.Text() + "\n";
    return text;
}

}  // namespace

// Each fixture level breaks a single rule, and the test asks for exactly one problem. A new rule
// that an old fixture also breaks therefore fails here until that fixture is mended.
TEST_F(LevelValidatorTest, EachRuleHasItsMessage) {
    struct Case {
        const char* level;
        std::string message;  // the whole message after the file's name
    };
    // The wording is compared whole, numbers included: rotation 6 is the first value past 0..5,
    // and thresholds 3 and 2 are the wrong way round. The last case names a place in the JSON,
    // data.map.tiles[1], where the others name a tile by its position or a level setting.
    const Case cases[] = {
        {"unknown-id", "tile 1,0: unknown tile id \"Straight\""},
        {"lost-template", "tile 1,0: the template \"Tiles/lost\" of tile kind \"lost\" does not exist"},
        {"duplicate", "tile 1,0: two tiles stand at this position"},
        {"no-drakkar", "no tile carries the Drakkar, which marks the start tile"},
        {"two-drakkars", "2 tiles carry the Drakkar (at 0,0, 0,1); exactly one must"},
        {"no-castle", "no tile carries a Castle"},
        {"start-closed-left", "tile 0,0: the start tile is not open on its Left side, where the ship enters"},
        {"start-no-right", "tile 0,0: the start tile's template \"Tiles/mooring\" has no Right point, which the "
                           "ship heads for when the route goes no further"},
        {"no-placement", "tile 1,0: carries a Tower but its template \"Tiles/plain\" has no Tower placement"},
        {"no-drakkar-placement",
         "tile 0,0: carries a Drakkar but its template \"Tiles/straight\" has no Drakkar placement"},
        {"rotation", "tile 1,0: startRotation 6 is not in 0..5"},
        {"thresholds", "highTurnCount 3 is above normalTurnCount 2"},
        {"no-power", "drakkarPower 0: the ship must start with power above 0 (a restart would end the level at once)"},
        {"missing-key", "data.map.tiles[1]: missing key \"tileId\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        const fs::path file = FixtureRoot() / "Levels" / (std::string(k.level) + ".json");
        const auto problems = LevelValidator::CheckLevelFile(file);
        // A fatal check, since the next lines read problems[0]; the joined text shows what came
        // instead.
        ASSERT_EQ(problems.size(), 1u) << Lines(problems);
        EXPECT_EQ(problems[0].file, file.string());
        EXPECT_EQ(problems[0].message, k.message);
    }
}

TEST_F(LevelValidatorTest, ASoundLevelPassesAndIsHandedBack) {
    for (const char* level : {"good", "unsolvable"}) {
        SCOPED_TRACE(level);
        // Declared inside the loop so that it is empty before each call; a value left by the first
        // level can't pass for the second's.
        std::optional<Orvik::Levels::LevelConfig> read;
        EXPECT_EQ(Lines(LevelValidator::CheckLevelFile(FixtureRoot() / "Levels" / (std::string(level) + ".json"),
                                                       &read)),
                  "");
        // Must stop the test on failure, because the next line reads through the optional.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->data.map.tiles.size(), 3u);
    }
}

TEST_F(LevelValidatorTest, FilesThatAreNotLevels) {
    const fs::path broken = FixtureRoot() / "Levels" / "broken.json";
    std::optional<Orvik::Levels::LevelConfig> read;
    // The second argument is where a level that was read is handed back; for a file that can't be
    // parsed it has to stay empty.
    auto problems = LevelValidator::CheckLevelFile(broken, &read);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, broken.string());
    // rfind from position 0 tests for a prefix. What follows the prefix is left open and printed
    // if the check fails.
    EXPECT_EQ(problems[0].message.rfind("is not valid JSON", 0), 0u) << problems[0].message;
    EXPECT_FALSE(read);

    const fs::path missing = FixtureRoot() / "Levels" / "nowhere.json";
    problems = LevelValidator::CheckLevelFile(missing);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text(), missing.string() + ": does not exist");
}

TEST_F(LevelValidatorTest, TheCatalogueNamesEveryFaultInOrder) {
    std::vector<std::string> sound;
    // The callback hears the sound levels while the returned list holds the faults, so one pass
    // over the catalogue gives both results checked below.
    const auto problems = LevelValidator::CheckCatalogue(
        [&sound](const auto& location, const auto& entry, const auto&, const std::string& file) {
            // Only the file's name is kept, which makes the expected list the same wherever the
            // source tree lies.
            sound.push_back(location.Name() + " " + entry.LevelPath() + " " + fs::path(file).filename().string());
        });
    const std::string catalogue = (FixtureRoot() / "Configs" / "LevelsStorage.json").string();
    const std::string levels = (FixtureRoot() / "Levels").string();
    // One string is compared, so the order of the problems counts as much as their wording. A
    // fault added to the fixture catalogue has to be added here at its place.
    EXPECT_EQ(Lines(problems),
              catalogue + ": location 2 \"loc_empty\" has no levels\n" +
              catalogue + ": level \"Levels/nowhere\": its file " + levels + "/nowhere.json does not exist\n" +
              catalogue + ": level \"Levels/good\": tutorial panel \"Tutorials/Absent\": " +
              (FixtureRoot() / "Tutorials" / "Absent.json").string() + " does not exist\n" +
              levels + "/thresholds.json: highTurnCount 3 is above normalTurnCount 2\n");
    // Whether a level can be won is not a structural rule: the unsolvable one is sound.
    EXPECT_EQ(sound, (std::vector<std::string>{"loc_sound Levels/good good.json",
                                               "loc_sound Levels/unsolvable unsolvable.json",
                                               "loc_faults Levels/good good.json"}));
}

// Works on a copy of the fixtures because it overwrites the tile catalogue, which the other tests
// read from the source tree.
TEST(LevelValidatorTiles, ABrokenTileCatalogueIsToldOnce) {
    TestSupport::TempFolder assets;
    TestSupport::TempFolder data;
    fs::copy(FixtureRoot(), assets.Path(), fs::copy_options::recursive);
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the validator reads it. The id is the number 3 where a string is expected.
    std::ofstream(assets.Path() / "Configs" / "TilesConfig.json") << R"({"tileSize": [1, 2], "data": [{"id": 3}]})";
    Engine::Runtime runtime{{.assetRoot = assets.Path(), .dataFolder = data.Path()}};
    const auto problems = LevelValidator::CheckCatalogue();
    const std::string tiles = (assets.Path() / "Configs" / "TilesConfig.json").string();
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].Text(), tiles + ": data[0].id: expected a string");
    int told = 0;
    // Adds 1 for each problem that names the tile catalogue and 0 for others. The copied catalogue
    // lists several levels, and the count must stay 1 however many of them need the tiles.
    for (const auto& problem : problems) told += problem.file == tiles;
    EXPECT_EQ(told, 1) << Lines(problems);
}

TEST(LevelValidatorShipped, TheCatalogueKeepsEveryRule) {
    TestSupport::TempFolder folder;
    // No asset root is given, so the runtime uses its default one, where the shipped catalogue
    // lies.
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    int levels = 0;
    const auto problems = LevelValidator::CheckCatalogue(
        [&levels](const auto&, const auto&, const auto&, const std::string&) { ++levels; });
    EXPECT_EQ(Lines(problems), "");
    // Without this count a catalogue that handed over no level at all could pass.
    EXPECT_GT(levels, 0);
}

// Numbers at the ends of int made tiles far apart look like neighbours and
// overflowed the maths of the board, the camera, the turn bars and the power
// walk; a level keeps them within bounds, and the edges of the bounds pass.
TEST_F(LevelValidatorTest, NumbersStayWithinBounds) {
    using Orvik::Levels::LevelConfig;
    // Read once and then copied for every case; the fatal check below guards the later *good.
    std::optional<LevelConfig> good;
    ASSERT_EQ(Lines(LevelValidator::CheckLevelFile(FixtureRoot() / "Levels" / "good.json", &good)), "");
    constexpr int MAX = 2147483647;
    // Written as -MAX - 1 because 2147483648 does not fit an int, so the lowest value can't be
    // spelled as a plain int literal.
    constexpr int MIN = -MAX - 1;
    struct Case {
        const char* what;
        // A plain function pointer, which only lambdas without captures convert to. They can still
        // use MAX because it is constexpr, and MIN likewise.
        void (*change)(LevelConfig&);
        std::string message;  // empty: still sound
    };
    // Values are tried at the ends of int, just past a bound and on it: x = -1001 fails where
    // -1000 passes. The huge thresholds are raised together, so that highTurnCount is not also
    // above normalTurnCount.
    const Case cases[] = {
        {"x at the end of int", [](LevelConfig& l) { l.data.map.tiles[2].position.x = MAX; },
         "tile 2147483647,0: a coordinate is outside -1000..1000"},
        {"y at the start of int", [](LevelConfig& l) { l.data.map.tiles[1].position.y = MIN; },
         "tile 1,-2147483648: a coordinate is outside -1000..1000"},
        {"x just past the bound", [](LevelConfig& l) { l.data.map.tiles[2].position.x = -1001; },
         "tile -1001,0: a coordinate is outside -1000..1000"},
        {"coordinates on the bound", [](LevelConfig& l) { l.data.map.tiles[2].position = {-1000, 1000}; }, ""},
        {"ship's power", [](LevelConfig& l) { l.data.general.drakkarPower = MAX; },
         "drakkarPower 2147483647 is outside -1000..1000"},
        {"castle's power", [](LevelConfig& l) { l.data.map.tiles[2].contentPower = MIN; },
         "tile 2,0: contentPower -2147483648 is outside -1000..1000"},
        {"powers on the bound", [](LevelConfig& l) { l.data.general.drakkarPower = l.data.map.tiles[2].contentPower = 1000; }, ""},
        {"negative threshold", [](LevelConfig& l) { l.data.general.highTurnCount = -1; },
         "highTurnCount -1 is outside 0..10000"},
        {"huge thresholds", [](LevelConfig& l) { l.data.general.highTurnCount = l.data.general.normalTurnCount = MAX; },
         "highTurnCount 2147483647 is outside 0..10000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh copy, so that one case's change does not carry into the next.
        LevelConfig level = *good;
        k.change(level);
        // No file called made.json is written here; the name is only expected back in front of
        // each message.
        const auto bounds = LevelValidator::CheckBounds(level, "made.json");
        const auto all = LevelValidator::CheckLevel(level, "made.json");
        // For a level on the bounds only CheckBounds is asserted to be silent; what CheckLevel
        // says of it is left open.
        if (k.message.empty()) {
            EXPECT_EQ(Lines(bounds), "");
            continue;
        }
        ASSERT_FALSE(bounds.empty());
        EXPECT_EQ(bounds[0].Text(), "made.json: " + k.message);
        // Searched for anywhere in the text, since a changed level may break other rules too and
        // the bound's message need not come first.
        EXPECT_NE(Lines(all).find(k.message), std::string::npos) << "CheckLevel holds the bounds: " << Lines(all);
    }
}
