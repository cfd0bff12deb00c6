/*
 * Checks how settings and progress are written, read back, migrated and held in memory.
 * DataManager keeps settings as indented JSON in SET, and progress as BSON with a digest in DAT
 * or, in debug mode, as plain JSON in DEBUG_DAT. LoadFullData joins both records in a GameData,
 * puts defaults in place of a record it cannot read, and sets the version to the length of the
 * migration chain. Several tests compare exact text or bytes, so a renamed or reordered member
 * fails here before it makes players' existing files unreadable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Global/DataManager.h"
#include "Global/DataMigration.h"
#include "Global/GameData.h"
#include "Global/GeneralData.h"
#include "Global/IMigration.h"
#include "Global/LevelsData.h"
#include "Global/SettingsData.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"

using namespace Orvik::Global;
using Orvik::Localization::Languages;
namespace fs = std::filesystem;

namespace {

// Gives each test its own empty data folder, an engine runtime that uses it and a captured log, so
// no test sees another's saves.
class PlayerData : public ::testing::Test {
protected:
    // Declared before the runtime because members are built in this order and the runtime needs
    // the path. Destruction runs in reverse, so the folder outlives the runtime.
    TestSupport::TempFolder folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path(), .systemLocale = "en_US.UTF-8"}};
    Engine::LogCapture log;

    fs::path FileOf(const std::string& name) const { return folder.Path() / "Data" / (name + ".save"); }
    std::string Read(const std::string& name) const {
        // A missing file turns into readable text, so a comparison fails with a clear message
        // instead of an exception.
        return Engine::Files::ReadAll(FileOf(name)).value_or("<no file>");
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // A failed ASSERT leaves just this helper, not the calling test, and it requires the
        // function to return void.
        ASSERT_TRUE(Engine::Files::WriteAtomically(FileOf(name), bytes));
    }
};

// Version 2, one location with a won level (3 stars, best 7) and an open one.
GeneralData SampleGeneral() {
    // AddLocation already opens the first level, so the AddLevel below adds the second one. Stars
    // and best go to index 0, and index 1 stays at 0 and 0.
    LevelsData levels;
    levels.AddLocation();
    levels.Locations()[0].AddLevel();
    levels.Locations()[0].Levels()[0].SetStars(3);
    levels.Locations()[0].Levels()[0].SetBest(7);
    GeneralData general;
    general.SetVersion(2);
    general.SetLevels(levels);
    return general;
}

// SampleGeneral() as a BSON document.
const std::vector<std::uint8_t> SAMPLE_GENERAL_BSON = {
    0x7E, 0x00, 0x00, 0x00,                                                      // 126 bytes
    0x10, 'V', 'e', 'r', 's', 'i', 'o', 'n', 0x00, 0x02, 0x00, 0x00, 0x00,       // "Version": 2
    0x03, 'L', 'e', 'v', 'e', 'l', 's', 0x00, 0x64, 0x00, 0x00, 0x00,            // "Levels": {  (100)
    0x04, 'l', 'o', 'c', 'a', 't', 'i', 'o', 'n', 's', 0x00, 0x54, 0x00, 0x00, 0x00,  // "locations": [  (84)
    0x03, '0', 0x00, 0x4C, 0x00, 0x00, 0x00,                                     // "0": {  (76)
    0x04, 'l', 'e', 'v', 'e', 'l', 's', 0x00, 0x3F, 0x00, 0x00, 0x00,            // "levels": [  (63)
    0x03, '0', 0x00, 0x1A, 0x00, 0x00, 0x00,                                     // "0": {  (26)
    0x10, 'S', 't', 'a', 'r', 's', 0x00, 0x03, 0x00, 0x00, 0x00,                 // "Stars": 3
    0x10, 'B', 'e', 's', 't', 0x00, 0x07, 0x00, 0x00, 0x00,                      // "Best": 7
    0x00,                                                                        // }
    0x03, '1', 0x00, 0x1A, 0x00, 0x00, 0x00,                                     // "1": {
    0x10, 'S', 't', 'a', 'r', 's', 0x00, 0x00, 0x00, 0x00, 0x00,                 // "Stars": 0
    0x10, 'B', 'e', 's', 't', 0x00, 0x00, 0x00, 0x00, 0x00,                      // "Best": 0
    0x00,                                                                        // }
    0x00,                                                                        // ] levels
    0x00,                                                                        // } location
    0x00,                                                                        // ] locations
    0x00,                                                                        // } Levels
    0x00,                                                                        // end
};

// A general record without levels keeps the member and stores null in it, so that "no levels"
// survives a save and a load.
const std::vector<std::uint8_t> NO_LEVELS_BSON = {
    0x1A, 0x00, 0x00, 0x00,                                                 // 26 bytes
    0x10, 'V', 'e', 'r', 's', 'i', 'o', 'n', 0x00, 0x01, 0x00, 0x00, 0x00,  // "Version": 1
    0x0A, 'L', 'e', 'v', 'e', 'l', 's', 0x00,                               // "Levels": null
    0x00,
};

// Does not use the fixture, because every case needs a runtime started with its own locale.
TEST(PlayerDataDefaults, FirstStartTakesTheLanguageFromTheSystemAndWritesNothing) {
    const struct {
        const char* locale;
        Languages language;
    } cases[] = {
        {"ru_RU.UTF-8", Languages::Rus},
        {"ru", Languages::Rus},
        {"en_GB.UTF-8", Languages::En},
        {"de_DE.UTF-8", Languages::En},
        {"C", Languages::En},
    };
    // The language part decides: "ru" works with or without a region. German and the plain "C"
    // locale both fall back to English.
    for (const auto& c : cases) {
        TestSupport::TempFolder folder;
        Engine::Runtime runtime({.dataFolder = folder.Path(), .systemLocale = c.locale});
        DataManager manager;
        GameData data = manager.LoadFullData();
        EXPECT_TRUE(data.Settings().Sound()) << c.locale;
        EXPECT_TRUE(data.Settings().Music()) << c.locale;
        EXPECT_EQ(data.Settings().Language(), c.language) << c.locale;
        EXPECT_EQ(data.General().Version(), 0) << c.locale;
        ASSERT_NE(data.General().Levels(), nullptr) << c.locale;
        // The levels record exists but its list of locations does not, which is a different state
        // from having no levels record at all.
        EXPECT_FALSE(data.General().Levels()->Locations().Exists()) << c.locale;
        EXPECT_TRUE(fs::is_empty(folder.Path())) << c.locale << ": loading alone writes nothing";
    }
}

TEST_F(PlayerData, SettingsAreIndentedJsonWithTheLanguageByName) {
    DataManager manager;
    manager.SaveSettings(SettingsData(true, false, Languages::Rus));
    // The constructor takes three values; the last three members show the defaults it leaves.
    // Member order and indentation are part of the expected text.
    EXPECT_EQ(Read("SET"), "{\n  \"Sound\": true,\n  \"Music\": false,\n  \"Language\": \"Rus\",\n  \"Analytics\": true,\n"
                           "  \"TextSize\": \"Normal\",\n  \"ReducedMotion\": false\n}");
    auto loaded = manager.LoadSettings();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, SettingsData(true, false, Languages::Rus));
    EXPECT_TRUE(log.Contains("instance: Orvik::Global::SettingsData"));

    // Every member now has the opposite or another value than in the first round, so one that is
    // dropped in saving or loading cannot hide behind its default.
    SettingsData refused(false, true, Languages::En);
    refused.SetAnalytics(false);
    refused.SetTextSize(Orvik::Global::TextSize::Large);
    refused.SetReducedMotion(true);
    manager.SaveSettings(refused);
    EXPECT_EQ(Read("SET"), "{\n  \"Sound\": false,\n  \"Music\": true,\n  \"Language\": \"En\",\n  \"Analytics\": false,\n"
                           "  \"TextSize\": \"Large\",\n  \"ReducedMotion\": true\n}");
    EXPECT_EQ(*manager.LoadSettings(), refused);
}

TEST_F(PlayerData, SettingsFilesAreReadByMemberName) {
    SettingsData large(true, true, Languages::En);
    large.SetTextSize(Orvik::Global::TextSize::Large);
    SettingsData still(false, true, Languages::Rus);
    still.SetReducedMotion(true);
    // The expected value matters for readable rows only; a refused file is compared with the
    // default settings below. An unknown text size is tolerated, but an unknown language, or a
    // value of the wrong type, refuses the whole file.
    const struct {
        const char* text;
        bool readable;
        SettingsData expected;
    } cases[] = {
        {R"({"Sound": false, "Music": true, "Language": "Rus"})", true, {false, true, Languages::Rus}},
        {R"({"Language": "Rus", "Music": false, "Sound": true})", true, {true, false, Languages::Rus}},
        // A member the file lacks is as for a new player; unknown ones are ignored.
        {R"({"Language": "Rus"})", true, {true, true, Languages::Rus}},
        {R"({"Sound": false, "Volume": 3})", true, {false, true, Languages::En}},
        // Files from before the text size and motion settings: normal text, full motion.
        {R"({"Sound": true, "Music": true, "Language": "En", "Analytics": true})", true, {true, true, Languages::En}},
        {R"({"TextSize": "Large"})", true, large},
        {R"({"Sound": false, "Language": "Rus", "ReducedMotion": true})", true, still},
        // A size a newer game knows reads as normal; the rest still loads.
        {R"({"Language": "Rus", "Sound": false, "ReducedMotion": true, "TextSize": "Huge"})", true, still},
        {R"({"TextSize": 2})", false, {}},
        {R"({"ReducedMotion": "yes"})", false, {}},
        {R"({"Language": "De"})", false, {}},
        {R"({"Language": 1})", false, {}},
        {R"({"Sound": "yes"})", false, {}},
        {R"({"Sound": null})", false, {}},
    };
    DataManager manager;
    for (const auto& c : cases) {
        Write("SET", c.text);
        auto loaded = manager.LoadSettings();
        // Stops at the first mismatch, since the comparison below needs to know whether there is a
        // record to dereference.
        ASSERT_EQ(loaded != nullptr, c.readable) << c.text;
        if (loaded) {
            EXPECT_EQ(*loaded, c.expected) << c.text;
        }
        // Whatever the file, the game starts with settings.
        GameData data = manager.LoadFullData();
        // LoadSettings reports a bad file as null, while LoadFullData replaces it with defaults.
        // {"Sound": null} therefore gives null above and DefaultSettings here.
        EXPECT_EQ(data.Settings(), c.readable ? c.expected : GameData::DefaultSettings()) << c.text;
    }
}

TEST_F(PlayerData, GeneralDataIsTheHashedBsonOfItsMembers) {
    DataManager manager;
    const GeneralData sample = SampleGeneral();
    manager.SaveGeneral(sample);
    const std::string file = Read("DAT");
    // The digest takes the last 32 bytes: 126 bytes of document make a file of 158.
    ASSERT_EQ(file.size(), SAMPLE_GENERAL_BSON.size() + 32);
    // Compares the document without its digest, so a change of layout is reported separately from
    // a change of hashing.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.end() - 32), SAMPLE_GENERAL_BSON);

    auto loaded = manager.LoadGeneral();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, sample);
    EXPECT_TRUE(log.Contains("instance: Orvik::Global::GeneralData"));
    EXPECT_FALSE(fs::exists(FileOf("DEBUG_DAT")));

    // Its levels are never set, so they stay null; the save below replaces the file of the sample.
    GeneralData noLevels;
    noLevels.SetVersion(1);
    manager.SaveGeneral(noLevels);
    const std::string bare = Read("DAT");
    EXPECT_EQ(std::vector<std::uint8_t>(bare.begin(), bare.end() - 32), NO_LEVELS_BSON);
    loaded = manager.LoadGeneral();
    ASSERT_NE(loaded, nullptr);
    // Null comes back as null and is not turned into an empty LevelsData.
    EXPECT_EQ(loaded->Levels(), nullptr);
}

TEST_F(PlayerData, DebugModeKeepsGeneralDataAsJson) {
    // The argument switches on debug mode; a manager built without it uses the hashed file.
    DataManager manager(true);
    GeneralData general = GameData::DefaultGeneral();
    manager.SaveGeneral(general);
    // A default record has a Levels object whose list is null. Compare the record without levels,
    // where Levels itself is null.
    EXPECT_EQ(Read("DEBUG_DAT"), "{\n  \"Version\": 0,\n  \"Levels\": {\n    \"locations\": null\n  }\n}");
    EXPECT_FALSE(fs::exists(FileOf("DAT")));
    auto loaded = manager.LoadGeneral();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->Levels(), nullptr);
    EXPECT_FALSE(loaded->Levels()->Locations().Exists());

    general = SampleGeneral();
    manager.SaveGeneral(general);
    EXPECT_EQ(Read("DEBUG_DAT"), R"({
  "Version": 2,
  "Levels": {
    "locations": [
      {
        "levels": [
          {
            "Stars": 3,
            "Best": 7
          },
          {
            "Stars": 0,
            "Best": 0
          }
        ]
      }
    ]
  }
})");
    EXPECT_EQ(*manager.LoadGeneral(), general);

    // The hashed file is not read in debug mode.
    DataManager shipped;
    shipped.SaveGeneral(SampleGeneral());
    // The debug file is now broken while a valid DAT lies beside it. Had the manager fallen back
    // to DAT, the load would return a record instead of null.
    Write("DEBUG_DAT", "{");
    EXPECT_EQ(manager.LoadGeneral(), nullptr);
}

TEST_F(PlayerData, GeneralFilesAreReadByMemberName) {
    // The version has to be a whole number within 32 signed bits. 2147483647 is accepted, one more
    // is refused instead of wrapping to a negative, and 1.5 is refused instead of being cut to 1.
    // A list or an object of the wrong kind refuses the whole file too.
    const struct {
        const char* text;
        bool readable;
    } cases[] = {
        {R"({"Version": 3, "Levels": {"locations": [{"levels": [{"Stars": 2}]}]}})", true},
        {R"({"Version": 2147483647})", true},
        {R"({"Version": 2147483648})", false},
        {R"({"Version": -2147483649})", false},
        {R"({"Version": 1.5})", false},
        {R"({"Levels": {"locations": {}}})", false},
        {R"({"Levels": {"locations": [{"levels": 3}]}})", false},
        {R"({"Levels": 7})", false},
    };
    // Debug mode lets the test write plain JSON by hand, with no digest to compute.
    DataManager manager(true);
    for (const auto& c : cases) {
        Write("DEBUG_DAT", c.text);
        EXPECT_EQ(manager.LoadGeneral() != nullptr, c.readable) << c.text;
    }
    // Missing members keep a fresh record's values.
    Write("DEBUG_DAT", cases[0].text);
    auto loaded = manager.LoadGeneral();
    ASSERT_NE(loaded, nullptr);
    const LevelData& level = loaded->Levels()->Locations()[0].Levels()[0];
    EXPECT_EQ(level.Stars(), 2);
    EXPECT_EQ(level.Best(), 0);
    Write("DEBUG_DAT", "{}");
    // An empty object equals a newly built GeneralData, which has no levels, and not
    // DefaultGeneral, which carries a LevelsData.
    EXPECT_EQ(*manager.LoadGeneral(), GeneralData());
}

TEST_F(PlayerData, ATamperedProgressFileStartsOverSilently) {
    DataManager manager;
    manager.SaveGeneral(SampleGeneral());
    std::string file = Read("DAT");
    // The last byte belongs to the digest. Flipping one of its bits leaves the document intact, so
    // the mismatch alone must make the load refuse the file.
    file.back() = static_cast<char>(file.back() ^ 0x80);
    Write("DAT", file);
    // Drops the lines logged by the save, so the loop below judges the load alone.
    log.Clear();

    GameData data = manager.LoadFullData();
    EXPECT_EQ(data.General(), GameData::DefaultGeneral());
    // Lines of other levels are allowed; just an error would break the promise of a silent
    // restart.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

TEST_F(PlayerData, LoadingResetsTheVersionToTheMigrationChain) {
    DataManager manager;
    GeneralData general = SampleGeneral();
    // Five is beyond the end of the game's migration chain, which has no steps, so loading sets
    // the version to 0.
    general.SetVersion(5);
    manager.SaveGeneral(general);
    GameData data = manager.LoadFullData();
    EXPECT_EQ(data.General().Version(), 0);
    // Only the version changed, and only in memory.
    general.SetVersion(0);
    EXPECT_EQ(data.General(), general);
    // LoadGeneral does not migrate, so it shows what the file still holds.
    EXPECT_EQ(manager.LoadGeneral()->Version(), 5);
}

TEST_F(PlayerData, ClearingRemovesOnlyTheProgressFile) {
    DataManager manager;
    manager.SaveSettings(GameData::DefaultSettings());
    manager.SaveGeneral(SampleGeneral());
    // Loaded before the clearing, so it can show that records already in memory do not follow the
    // file.
    GameData data = manager.LoadFullData();
    manager.ClearGeneralData();
    EXPECT_FALSE(fs::exists(FileOf("DAT")));
    EXPECT_TRUE(fs::exists(FileOf("SET")));
    EXPECT_EQ(data.General().Levels()->Locations()[0].Levels()[0].Stars(), 3) << "memory is untouched";
    EXPECT_EQ(manager.LoadFullData().General(), GameData::DefaultGeneral());
}

// Records which step ran, in order, and the data version it saw.
class RecordingStep final : public IMigration {
public:
    // Keeps a reference to the caller's vector, which must therefore outlive the step.
    RecordingStep(int index, std::vector<int>& ran) : index_(index), ran_(ran) {}
    // Leaves the data alone, so the version seen after the run is the work of DataMigration and
    // not of a step.
    void Migrate(GameData&) override { ran_.push_back(index_); }

private:
    int index_;
    std::vector<int>& ran_;
};

TEST_F(PlayerData, MigrationRunsTheStepsTheDataHasNotPassed) {
    EXPECT_TRUE(DataMigration::GetMigrations().empty());
    // Step i runs when the version is i or lower: version 1 skips step 0 and runs 1 and 2. A
    // version at or past the end runs nothing, and a negative one runs them all.
    const struct {
        std::int32_t version;
        std::vector<int> ran;
    } cases[] = {
        {0, {0, 1, 2}}, {1, {1, 2}}, {2, {2}}, {3, {}}, {7, {}}, {-4, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        // Declared before the steps and the migration that refer to it, so it is destroyed after
        // them.
        std::vector<int> ran;
        std::vector<std::unique_ptr<IMigration>> steps;
        for (int i = 0; i < 3; ++i) steps.push_back(std::make_unique<RecordingStep>(i, ran));
        DataMigration migration(std::move(steps));
        // Null for both records gives defaults, so General() can be used at once.
        GameData data(nullptr, nullptr);
        data.General().SetVersion(c.version);
        migration.Migrate(data);
        EXPECT_EQ(ran, c.ran) << "version " << c.version;
        // The result is the number of steps wherever the data started, so 7 comes down to 3.
        EXPECT_EQ(data.General().Version(), 3) << "version " << c.version;
    }
}

TEST(PlayerLevels, LocationsAndLevelsOnlyGrowAndKeepTheirEntriesInPlace) {
    LevelsData levels;
    EXPECT_FALSE(levels.Locations().Exists());
    EXPECT_EQ(levels.Locations().Count(), 0u);
    // A list that does not exist can still be iterated and yields nothing, so callers need no
    // check before a loop.
    EXPECT_EQ(levels.Locations().begin(), levels.Locations().end());

    levels.AddLocation();
    ASSERT_EQ(levels.Locations().Count(), 1u);
    ASSERT_EQ(levels.Locations()[0].Levels().Count(), 1u) << "a new location starts with its first level open";
    EXPECT_EQ(levels.Locations()[0].Levels()[0], LevelData());

    // The level being played and its location are held while more open.
    LevelLocationData& location = levels.Locations()[0];
    LevelData& played = location.Levels()[0];
    for (int i = 0; i < 200; ++i) {
        location.AddLevel();
        levels.AddLocation();
    }
    // Written through the old reference and read back by a new lookup: both have to reach the same
    // level.
    played.SetStars(3);
    played.SetBest(4);
    EXPECT_EQ(levels.Locations()[0].Levels()[0].Stars(), 3);
    EXPECT_EQ(levels.Locations()[0].Levels().Count(), 201u);
    EXPECT_EQ(levels.Locations().Count(), 201u);
    // One entry plus 200 more leaves indexes 0 to 200, so 201 is the first one out of range.
    EXPECT_THROW(levels.Locations()[201], std::out_of_range);

    // A location built on its own has no list of levels. AddLocation is what opens the first
    // level; here the first AddLevel has to create the list.
    LevelLocationData fresh;
    EXPECT_FALSE(fresh.Levels().Exists());
    fresh.AddLevel();
    EXPECT_EQ(fresh.Levels().Count(), 1u);
}

TEST_F(PlayerData, GameDataFillsMissingRecordsAndKeepsRecordsInPlace) {
    auto settings = std::make_unique<SettingsData>(false, false, Languages::Rus);
    // The address is kept to show that GameData takes over this very object and does not copy it.
    SettingsData* kept = settings.get();
    GameData data(std::move(settings), nullptr);
    EXPECT_EQ(&data.Settings(), kept);
    EXPECT_EQ(data.General(), GameData::DefaultGeneral());

    LevelsData* levels = data.General().Levels();
    // Moving hands over the records themselves, so pointers taken from the old GameData still lead
    // to the same settings and levels.
    GameData moved = std::move(data);
    EXPECT_EQ(&moved.Settings(), kept);
    EXPECT_EQ(moved.General().Levels(), levels);

    // Null means "use the defaults" here as in the constructor, so Settings() has a record to
    // return.
    moved.SetSettings(nullptr);
    EXPECT_EQ(moved.Settings(), GameData::DefaultSettings());
}

}  // namespace

// Only the game writes results, within 0..3 stars and a best of 0 or more; a
// file that says otherwise (the digest proves nothing about who wrote it) is
// brought back within them, so the sum of stars cannot overflow.
TEST_F(PlayerData, StoredResultsAreBroughtWithinTheirBounds) {
    // Stars are held to 0..3, so 4 loads as 3 and -1 as 0. Best has just a lower bound: 2147483647
    // stays as it is. The row with 2 and 5 shows that valid results pass unchanged.
    const struct {
        std::int64_t stars, best;
        std::int32_t loadedStars, loadedBest;
    } cases[] = {
        {2147483647, 4, 3, 4}, {4, 0, 3, 0}, {3, 2147483647, 3, 2147483647},
        {-1, -1, 0, 0},        {-2147483648, -2147483648, 0, 0}, {2, 5, 2, 5},
    };
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // Each case becomes one level in the same order, so index i of the loaded list belongs to
    // cases[i].
    for (const auto& c : cases) levels.push_back({{"Stars", c.stars}, {"Best", c.best}});
    // The braces matter: a list of name and value pairs becomes an object, other lists become
    // arrays. The extra pair around "levels" makes "locations" an array of one location; as an
    // object it would be refused.
    const nlohmann::ordered_json file = {{"Version", 0}, {"Levels", {{"locations", {{{"levels", levels}}}}}}};
    DataManager manager(true);
    Write("DEBUG_DAT", file.dump());
    const auto loaded = manager.LoadGeneral();
    ASSERT_NE(loaded, nullptr);
    const auto& read = loaded->Levels()->Locations()[0].Levels();
    // Checked before the loop, which indexes both lists with the same number.
    ASSERT_EQ(read.Count(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(read[i].Stars(), cases[i].loadedStars) << "stored " << cases[i].stars;
        EXPECT_EQ(read[i].Best(), cases[i].loadedBest) << "stored " << cases[i].best;
    }
}
