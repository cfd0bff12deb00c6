/*
 * Runs level wins straight through LevelCompleteTransaction, with no level scene, and checks what
 * they leave behind. A typical test builds stored results with Results, hands them to a
 * LevelsManager, executes one transaction and then reads the outcome from its getters, from the
 * LevelsData the manager works on and from the recorded statistics. The save callback comes from
 * the test, so one test writes real data where the others count calls or do nothing. Coordinates
 * count from 0, while reported level names and numbers count from 1.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Global/DataManager.h"
#include "Global/GameData.h"
#include "Global/LevelCoordination.h"
#include "Global/LevelsData.h"
#include "Global/LevelsManager.h"
#include "Transactions/LevelCompleteTransaction.h"
#include "support/ProgressionFixture.h"

using nlohmann::json;
using Orvik::Global::DataManager;
using Orvik::Global::LevelCoordination;
using Orvik::Global::LevelsData;
using Orvik::Global::LevelsManager;
using Orvik::Transactions::LevelCompleteTransaction;
using TestSupport::Result;
using TestSupport::Results;
using TestSupport::Shape;
using Shapes = std::vector<std::size_t>;

namespace {

class LevelCompletion : public TestSupport::ProgressionFixture {
protected:
    // Wins `level` with `turns`, as the level driver does: one transaction,
    // executed right away; `saves` counts the general-data saves it asked for.
    LevelCompleteTransaction Win(LevelsManager& manager, LevelCoordination level, int turns) {
        // The level is looked up before Execute, so it must already be open in the manager. The
        // executed transaction is returned so that a test can still ask it for stars, turns and
        // the best.
        LevelCompleteTransaction transaction(manager, analytics, [this] { ++saves; }, manager.GetLevel(level), turns);
        transaction.Execute();
        return transaction;
    }

    // A typed integer parameter as the statistics outbox records it.
    static json Int(const char* key, int value) { return {{"key", key}, {"type", "int"}, {"value", value}}; }

    // Shared by the wins of one test, so a test that loops over cases has to set it back to 0 for
    // each one.
    int saves = 0;
};

}  // namespace

TEST_F(LevelCompletion, StarsFollowTheTurnThresholds) {
    const struct {
        LevelCoordination level;  // (0, 0): 3 stars up to 5 turns, 2 up to 8; (0, 2): 3 up to 3, else 1
        int turns;
        int stars;
    } cases[] = {
        {{0, 0}, 0, 3}, {{0, 0}, 5, 3}, {{0, 0}, 6, 2}, {{0, 0}, 8, 2},
        {{0, 0}, 9, 1}, {{0, 0}, 40, 1}, {{0, 2}, 3, 3}, {{0, 2}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level.levelNumber << ", " << c.turns << " turns");
        // Three open levels, because (0, 2) can be recorded only when it is open. Fresh data per
        // case keeps one win from influencing the next.
        LevelsData data = Results({{{0}, {0}, {0}}});
        auto manager = Manager(data);
        const auto won = Win(*manager, c.level, c.turns);
        EXPECT_EQ(won.StarsErned(), c.stars);
        // Recalculating after Execute must agree with the stars kept by the transaction: storing
        // the result must not shift the thresholds' verdict.
        EXPECT_EQ(won.CalculateStars(), c.stars);
        EXPECT_EQ(won.TurnsCount(), c.turns);
    }
}

TEST_F(LevelCompletion, StoredResultsOnlyImproveAndOnlyImprovementsAreSaved) {
    const struct {
        const char* name;
        Result before;  // on level (0, 0): 3 stars up to 5 turns, 2 up to 8
        int turns;
        Result after;
        bool saved;
    } cases[] = {
        {"first win", {0, 0}, 7, {2, 7}, true},
        {"slower win with fewer stars", {3, 4}, 9, {3, 4}, false},
        {"faster win with the same stars", {2, 8}, 6, {2, 6}, true},
        {"faster win with more stars", {2, 7}, 5, {3, 5}, true},
        {"as fast as the best", {2, 7}, 7, {2, 7}, false},
        // Thresholds loosened by an update: more stars for the same turns.
        {"more stars with the best's turns", {1, 6}, 6, {2, 6}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saves = 0;
        // The second level is open already, and at most 3 stars are collected here, short of the 5
        // that open (0, 2). No level opens, so a save can come only from a better result.
        LevelsData data = Results({{c.before, {0}}});
        auto manager = Manager(data);
        const auto won = Win(*manager, {0, 0}, c.turns);
        const auto& entry = *manager->GetLevelData({0, 0});
        EXPECT_EQ(entry.Stars(), c.after.stars);
        EXPECT_EQ(entry.Best(), c.after.best);
        // BestTurns is the level's best after the win, not this win's count: 9 turns against a
        // best of 4 still give 4.
        EXPECT_EQ(won.BestTurns(), c.after.best);
        EXPECT_EQ(saves, c.saved ? 1 : 0);
        // The win is reported whatever changed: this win's stars, the level's best.
        const auto event = StatsEvents("level_win").back();
        // Events pile up over the loop, so the last one belongs to this case. The slower win, for
        // example, reports 1 star, 9 turns and best 4, although the stored 3 stars stay.
        EXPECT_EQ(event["params"], json::array({Int("level", 1), Int("stars", won.StarsErned()),
                                                Int("turns", c.turns), Int("best", c.after.best)}));
    }
}

TEST_F(LevelCompletion, ReportsTheWinThenEndsTheLevelsProgression) {
    LevelsData data = Results({{{2}, {0}}});
    auto manager = Manager(data);
    // The transaction ends a progression but does not start one, so the attempt is started by
    // hand, under the level's global index.
    analytics.LevelProgress().StartLevel(LevelsManager::LocalToGlobal({0, 1}));
    Win(*manager, {0, 1}, 2);  // 3 stars make 5: the gated level (0, 2) opens on the way

    const auto stats = StatsRecords();
    std::vector<json> calls;
    // The "start" records are left out; the remaining calls are compared as one ordered list.
    for (const auto& record : stats)
        if (record["call"] != "start") calls.push_back(record);
    // The order is part of the check: the unlock is reported before the win, and the win before
    // the progression's end. The turns appear as "route" spent, the stars as earned.
    const json expected = json::array({
        {{"call", "progression_start"}, {"name", "Level 2"}},
        {{"call", "event"}, {"name", "level_unlock"}, {"params", json::array({Int("level", 3)})}},
        {{"call", "event"},
         {"name", "level_win"},
         {"params", json::array({Int("level", 2), Int("stars", 3), Int("turns", 2), Int("best", 2)})}},
        {{"call", "progression_end"},
         {"name", "Level 2"},
         {"success", true},
         {"spent", {{"route", 2}}},
         {"earned", {{"stars", 3}}}},
    });
    EXPECT_EQ(json(calls), expected);
    EXPECT_FALSE(analytics.LevelProgress().IsLevelStarted());

    // The app-analytics back-end hears the same win, and no progression.
    const auto app = AppRecords();
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.back()["name"], "level_win");
    // The four parameters are level, stars, turns and best.
    EXPECT_EQ(app.back()["params"].size(), 4u);
}

TEST_F(LevelCompletion, NextLevelSaysWhetherTheFollowingLevelCanBePlayed) {
    const struct {
        const char* name;
        // Stars by location, then by level; a level that is not listed is not open yet.
        std::vector<std::vector<Result>> before;
        LevelCoordination won;
        int turns;
        // True also when the following level was open before this win. After a location's last
        // level, the following one is the first of the next location.
        bool next;
        Shapes after;
    } cases[] = {
        {"first win of the first level", {{{0}}}, {0, 0}, 7, true, {2}},
        {"the next level needs more stars than collected", {{{1}, {0}}}, {0, 1}, 9, false, {2}},
        {"this win brings the total to the next level's need", {{{2}, {0}}}, {0, 1}, 3, true, {3}},
        {"the last level of a location", {{{3}, {3}, {0}}}, {0, 2}, 4, true, {3, 1}},
        {"the last level of the last location", {{{3}, {3}, {3}}, {{3}, {0}}}, {1, 1}, 1, false, {3, 2}},
        {"a replay when the next level is open", {{{1}, {1}, {0}}}, {0, 0}, 9, true, {3}},
        // Stars raised on an earlier level open the gated level after the last opened one.
        {"an earlier level's stars open the waiting level", {{{1}, {3}}}, {0, 0}, 5, true, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsData data = Results(c.before);
        auto manager = Manager(data);
        const auto won = Win(*manager, c.won, c.turns);
        EXPECT_EQ(won.NextLevel(), c.next);
        // Shape counts the open levels per location. It reads `data` itself, so this also shows
        // that the manager works on the object it was given. In the third case 2 + 3 = 5 stars
        // open a third level.
        EXPECT_EQ(Shape(data), c.after);
    }
}

TEST_F(LevelCompletion, TheSavedGeneralDataHoldsTheWinAndTheLevelItOpened) {
    DataManager files;
    auto game = files.LoadFullData();  // a first start: defaults
    LevelsManager manager(game.General(), analytics);
    // Here the callback really writes, and it runs inside Execute. The opened level must therefore
    // be in the data by the time of the save, or the file would lack it.
    LevelCompleteTransaction transaction(
        manager, analytics, [&] { files.SaveGeneral(game.General()); }, manager.GetLevel({0, 0}), 4);
    transaction.Execute();

    // A second DataManager reads the result back, so the values cannot come from the memory of the
    // first.
    const auto stored = DataManager().LoadGeneral();
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->Levels(), nullptr);
    // The braces make a list holding the single value 2: one location with two open levels, the
    // one won and the one it opened.
    EXPECT_EQ(Shape(*stored->Levels()), Shapes{2});
    EXPECT_EQ(stored->Levels()->Locations()[0].Levels()[0].Stars(), 3);
    EXPECT_EQ(stored->Levels()->Locations()[0].Levels()[0].Best(), 4);
}

TEST_F(LevelCompletion, ALevelThatIsNotOpenOrNotCataloguedCannotBeRecorded) {
    LevelsData data;
    auto manager = Manager(data);
    for (const LevelCoordination level : {LevelCoordination(0, 1), LevelCoordination(2, 0)}) {
        SCOPED_TRACE(testing::Message() << "(" << level.locationNumber << ", " << level.levelNumber << ")");
        // Lookup and construction both sit inside the check, so either may throw. Execute is never
        // reached, and nothing gets recorded.
        EXPECT_THROW(LevelCompleteTransaction(*manager, analytics, [] {}, manager->GetLevel(level), 3),
                     std::invalid_argument);
    }
}
