/*
 * Tests the rules by which levels open, as LevelsManager applies them to a catalogue and a
 * player's results. A case builds LevelsData from stars, hands it to a manager, whose construction
 * already runs an unlock check, and then compares the shape, meaning the number of open levels in
 * each location. Reports of unlocked levels are read back through LevelsOf and pile up over a
 * test, so loops look only at those added by their own case. The remaining tests cover lookups,
 * the next level's address and the selection.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Global/GeneralData.h"
#include "Global/LevelCoordination.h"
#include "Global/LevelsData.h"
#include "Global/LevelsManager.h"
#include "support/ProgressionFixture.h"

using Orvik::Global::GeneralData;
using Orvik::Global::LevelCoordination;
using Orvik::Global::LevelsData;
using Orvik::Global::LevelsManager;
using TestSupport::LevelsFrom;
using TestSupport::Result;
using TestSupport::Results;
using TestSupport::Shape;
using Shapes = std::vector<std::size_t>;

namespace {

// As the cases below show, the fixture's catalogue has three levels in location 0 and two in
// location 1. The third level of location 0 needs 5 stars in total, and the second of location 1
// needs 9.
class Progression : public TestSupport::ProgressionFixture {};

}  // namespace

TEST_F(Progression, ANewPlayerHasTheFirstLevelOpenAndAReturningPlayerKeepsTheirs) {
    // A missing list and an empty one both end up with one open level. Stored progress keeps its
    // shape: the second level has no stars yet, so nothing follows it.
    const struct {
        const char* name;
        const char* stored;
        Shapes shape;
        int stars;
    } cases[] = {
        {"no location list", R"({"locations": null})", {1}, 0},
        {"an empty location list", R"({"locations": []})", {1}, 0},
        {"progress made", R"({"locations": [{"levels": [{"Stars": 2, "Best": 6}, {"Stars": 0, "Best": 0}]}]})", {2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsData data = LevelsFrom(c.stored);
        auto manager = Manager(data);
        EXPECT_EQ(Shape(data), c.shape);
        EXPECT_EQ(manager->StarsCollected(), c.stars);
        ASSERT_NE(manager->GetLevelData({0, 0}), nullptr);
        EXPECT_EQ(manager->GetLevelData({0, 0})->Stars(), c.stars);
    }
    // The fixture's first level needs no stars: nothing to report.
    EXPECT_TRUE(LevelsOf("level_unlock").empty());
}

TEST_F(Progression, GeneralDataWithoutLevelResultsGetsThemAndSharesThem) {
    GeneralData general;
    general.SetLevels(std::nullopt);  // what a stored "Levels": null loads as
    // Building the manager is what puts a levels record in place of the missing one.
    LevelsManager manager(general, analytics);
    ASSERT_NE(general.Levels(), nullptr);
    EXPECT_EQ(Shape(*general.Levels()), Shapes{1});

    // The progression changes the record's own results, which the next save writes.
    manager.GetLevelData({0, 0})->SetStars(1);
    manager.TryOpenNewLevel();
    EXPECT_EQ(Shape(*general.Levels()), Shapes{2});
    // The same address, not just equal content: the manager works on the general data's own record
    // and holds no copy.
    EXPECT_EQ(&manager.Data(), general.Levels());
}

TEST_F(Progression, AStarGatedFirstLevelStillOpensAndIsReported) {
    // The new catalogue has to be in place before Manager is called, as the first level is opened
    // during construction.
    WriteCatalogue(R"({"locations": [{"name": "loc_gate", "levels": [
        {"level": "Levels/five_eight", "needStarsToOpen": true, "starsToOpen": 4}]}]})");
    LevelsData data;
    auto manager = Manager(data);
    EXPECT_EQ(Shape(data), Shapes{1});
    // The gate asks for 4 stars and the player has none, yet the first level opens. The report
    // carries its number counted from 1, not its index 0.
    EXPECT_EQ(LevelsOf("level_unlock"), std::vector<int>{1});
}

// A win sets a level's stars, then the unlock check runs; it always looks at
// the last opened level and the total of stars.
TEST_F(Progression, TheUnlockCheckOpensOneLevelAtATimeInCatalogueOrder) {
    // Each inner brace holds the stars of one open level. For the gate at 5, stars {2, 0} and a
    // win of 3 on the second level give 2 + 3 = 5, so the third opens and is reported as 3. With
    // {1, 0} the total is 4 and it stays shut. Levels without a gate open unreported, as does the
    // first level of location 1.
    const struct {
        const char* name;
        std::vector<std::vector<Result>> before;
        LevelCoordination won;
        int stars;
        Shapes after;
        int collected;
        std::vector<int> unlocked;
    } cases[] = {
        {"first win with one star opens the next", {{{0}}}, {0, 0}, 1, {2}, 1, {}},
        {"stars on an earlier level while the last is unwon", {{{2}, {0}}}, {0, 0}, 3, {2}, 3, {}},
        {"a gated level waits below its total", {{{1}, {0}}}, {0, 1}, 3, {2}, 4, {}},
        {"a gated level opens at exactly its total", {{{2}, {0}}}, {0, 1}, 3, {3}, 5, {3}},
        {"a gated level opens once an earlier level gains stars", {{{1}, {3}}}, {0, 0}, 2, {3}, 5, {3}},
        {"the last level of a location opens the next location", {{{3}, {3}, {0}}}, {0, 2}, 1, {3, 1}, 7, {}},
        {"a gated level of a later location waits", {{{3}, {3}, {1}}, {{0}}}, {1, 0}, 1, {3, 1}, 8, {}},
        {"a gated level of a later location opens", {{{3}, {3}, {2}}, {{0}}}, {1, 0}, 1, {3, 2}, 9, {2}},
        {"the last level of the last location opens nothing", {{{3}, {3}, {3}}, {{3}, {0}}}, {1, 1}, 1, {3, 2}, 13, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports from earlier cases are still there, so their number marks where this case's
        // begin.
        const std::size_t before = LevelsOf("level_unlock").size();
        LevelsData data = Results(c.before);
        auto manager = Manager(data);
        // Construction checks for unlocks too. A starting state that already allowed one would
        // open it here, and the change would then be credited to the call under test.
        ASSERT_EQ(Shape(data), Shape(Results(c.before))) << "construction opened a level";
        // GetLevelData gives a pointer into the player's results, so this stores the win that the
        // check will see.
        manager->GetLevelData(c.won)->SetStars(c.stars);
        manager->TryOpenNewLevel();
        EXPECT_EQ(Shape(data), c.after);
        EXPECT_EQ(manager->StarsCollected(), c.collected);
        const auto all = LevelsOf("level_unlock");
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.unlocked);
        // A level just opened has no result yet.
        const auto last = manager->GetLastOpenLevelCoords();
        // Only when the shape changed was a level opened. It is then the last open one and must
        // hold zeros, not a copied result.
        if (Shape(data) != Shape(Results(c.before))) {
            EXPECT_EQ(manager->GetLevelData(last)->Stars(), 0);
            EXPECT_EQ(manager->GetLevelData(last)->Best(), 0);
        }
    }
}

// Here the unlock happens without a new win: the check made during construction finds a last level
// that is already won and a successor in the catalogue.
TEST_F(Progression, ConstructionCatchesUpWithACatalogueThatChanged) {
    const struct {
        const char* name;
        std::vector<std::vector<Result>> before;
        Shapes after;
    } cases[] = {
        // Won when (0, 2) was the last level there was: location 1 came with an update.
        {"levels added after the last one won", {{{3}, {3}, {1}}}, {3, 1}},
        {"the last opened level not won yet", {{{3}, {3}, {0}}}, {3}},
        // Results from a longer catalogue: nothing follows, nothing fails.
        {"results beyond the catalogue", {{{3}, {3}, {3}}, {{3}, {3}}, {{2}}}, {3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsData data = Results(c.before);
        auto manager = Manager(data);
        EXPECT_EQ(Shape(data), c.after);
        // A second check changes nothing. In the first case the last open level is now (1, 0),
        // which has no stars yet.
        EXPECT_NO_THROW(manager->TryOpenNewLevel());
        EXPECT_EQ(Shape(data), c.after);
    }
}

TEST_F(Progression, NextLevelExistAndTheAddressAfterALevel) {
    LevelsData data;
    auto manager = Manager(data);
    // Only the exact last level of a location leads on to the next one: (0, 2) gives (1, 0), and
    // (1, 1) gives (2, 0) although location 2 does not exist. Any other address, valid or not,
    // just has its level number raised by one, so (0, 3) gives (0, 4).
    const struct {
        LevelCoordination level;
        std::optional<bool> exists;  // none: throws
        const char* error;
        LevelCoordination next;
    } cases[] = {
        {{0, 0}, true, "", {0, 1}},
        {{0, 2}, true, "", {1, 0}},
        {{1, 0}, true, "", {1, 1}},
        {{1, 1}, false, "", {2, 0}},
        {{0, 3}, std::nullopt, "Doesn't exist 3 level in 0 location", {0, 4}},
        {{2, 0}, std::nullopt, "Doesn't exist 0 level in 2 location", {2, 1}},
        {{-1, 0}, std::nullopt, "Doesn't exist 0 level in -1 location", {-1, 1}},
        {{0, -1}, std::nullopt, "Doesn't exist -1 level in 0 location", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.level.locationNumber << ", " << c.level.levelNumber << ")");
        // Asks whether a value is present, not whether it is true. The row for (1, 1) holds false
        // and still belongs in this branch.
        if (c.exists) {
            EXPECT_EQ(manager->NextLevelExist(c.level), *c.exists);
        } else {
            // Caught by hand and not with EXPECT_THROW, because the message has to name the level
            // and location that were asked for.
            try {
                manager->NextLevelExist(c.level);
                ADD_FAILURE() << "nothing thrown";
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
        // Checked for the throwing rows as well: working out the next address never throws here.
        EXPECT_EQ(manager->GetNextLevelCoords(c.level), c.next);
    }
}

TEST_F(Progression, LookupsAnswerNoneOutsideWhatIsOpenOrCatalogued) {
    // Two levels of location 0 are open and location 1 is not held at all, so (1, 1) is in the
    // catalogue but has no result.
    LevelsData data = Results({{{1}, {0}}});
    auto manager = Manager(data);
    const auto& catalogue = manager->Config().Locations();
    const struct {
        LevelCoordination level;
        bool open;
        bool catalogued;
    } cases[] = {
        {{0, 1}, true, true},   {{0, 2}, false, true},  {{1, 1}, false, true}, {{1, 2}, false, false},
        {{2, 0}, false, false}, {{0, -1}, false, false}, {{-1, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.level.locationNumber << ", " << c.level.levelNumber << ")");
        const auto level = manager->GetLevel(c.level);
        // The address asked for comes back even when nothing was found there; only the two
        // pointers are null.
        EXPECT_EQ(level.locate, c.level);
        EXPECT_EQ(level.levelData != nullptr, c.open);
        EXPECT_EQ(level.levelInfo != nullptr, c.catalogued);
        EXPECT_EQ(manager->LevelExist(c.level), c.catalogued);
        if (c.open) {
            // Addresses are compared, as the result must point at the player's own entry for
            // changes to reach the record. The casts are reached only for addresses that exist, so
            // no negative index gets this far.
            EXPECT_EQ(level.levelData, &data.Locations()[static_cast<std::size_t>(c.level.locationNumber)]
                                            .Levels()[static_cast<std::size_t>(c.level.levelNumber)]);
        }
        if (c.catalogued) {
            EXPECT_EQ(level.levelInfo, &catalogue[static_cast<std::size_t>(c.level.locationNumber)]
                                            .Levels()[static_cast<std::size_t>(c.level.levelNumber)]);
        }
    }
}

// Stars do not matter here, but only gated levels are reported. A new player gets four more levels
// and two reports, 3 for (0, 2) and 2 for (1, 1), in catalogue order.
TEST_F(Progression, OpenAllLevelsOpensTheWholeCatalogueAndReportsTheGatedOnes) {
    const struct {
        const char* name;
        std::vector<std::vector<Result>> before;
        std::vector<int> unlocked;
    } cases[] = {
        {"a new player: the second location is not held yet", {{{0}}}, {3, 2}},
        {"part of the second location open", {{{3}, {3}, {1}}, {{0}}}, {2}},
        {"everything open already", {{{3}, {3}, {1}}, {{0}, {0}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = LevelsOf("level_unlock").size();
        LevelsData data = Results(c.before);
        auto manager = Manager(data);
        const int stars = manager->StarsCollected();
        // Taken before the lists grow, to be compared with a new lookup at the end.
        const auto first = manager->GetLevel({0, 0});

        manager->OpenAllLevels();
        ASSERT_EQ(Shape(data), (Shapes{3, 2}));
        const auto all = LevelsOf("level_unlock");
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.unlocked);
        // A recount over the enlarged lists must give the old total, since newly opened levels
        // have no stars.
        EXPECT_EQ(manager->CalculateCollectedStars(), stars);
        EXPECT_EQ(manager->GetLevelData({1, 1})->Best(), 0);
        // Results handed out earlier still point at the player's entries.
        EXPECT_EQ(first.levelData, manager->GetLevelData({0, 0}));
    }
}

TEST_F(Progression, MoveToNextWalksTheCatalogueInOrder) {
    LevelsData data = Results({{{3}, {3}, {1}}, {{0}}});
    auto manager = Manager(data);
    // Before anything is selected the address is already (0, 0), but both pointers are null, so a
    // caller cannot rely on the address alone.
    EXPECT_EQ(manager->SelectedLevel().locate, LevelCoordination(0, 0));
    EXPECT_EQ(manager->SelectedLevel().levelData, nullptr);
    EXPECT_EQ(manager->SelectedLevel().levelInfo, nullptr);

    manager->SetSelectedLevel(manager->GetLevel({0, 1}));
    // The rows depend on each other: every move starts from the level the one before selected,
    // beginning at (0, 1).
    const struct {
        LevelCoordination locate;
        bool open;
        bool catalogued;
    } steps[] = {
        {{0, 2}, true, true},
        {{1, 0}, true, true},
        {{1, 1}, false, true},
        {{2, 0}, false, false},  // past the last level of the last location
    };
    for (const auto& step : steps) {
        manager->MoveToNext();
        const auto& selected = manager->SelectedLevel();
        EXPECT_EQ(selected.locate, step.locate);
        // Moving looks the level up again, so the pointers belong to the new address. Past the end
        // the address still advances to (2, 0), with both pointers null.
        EXPECT_EQ(selected.levelData, manager->GetLevelData(step.locate));
        EXPECT_EQ(selected.levelData != nullptr, step.open);
        EXPECT_EQ(selected.levelInfo != nullptr, step.catalogued);
    }
}

// The result is the level number plus one; the location plays no part, so (3, 0) gives 1 just as
// (0, 0) does. The unlock reports above count in the same way.
TEST(LevelsManager, LocalToGlobalIsTheNumberWithinTheLocation) {
    EXPECT_EQ(LevelsManager::LocalToGlobal({1, 4}), 5);
    EXPECT_EQ(LevelsManager::LocalToGlobal({0, 0}), 1);
    EXPECT_EQ(LevelsManager::LocalToGlobal({3, 0}), 1);
}
