// The level driver in the real level scene: its start-up, the ends of a level,
// the restart, the tutorial hand-over and the test level.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/UI/MainGameMenu.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "support/LevelFixture.h"

using Engine::Vec2i;
using Orvik::Game::GameBehaviour;
using Orvik::Game::UI::DefeatReason;
using Orvik::Game::UI::GameEndData;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

class LevelDriver : public TestSupport::LevelFixture {
protected:
    // Looks up the player's stored data for a level of the first location, counted from 0. It is
    // null for a level that has not been opened, so a test may follow the pointer just for levels
    // it knows to be open.
    static Orvik::Global::LevelData* Result(int level) {
        return Orvik::Global::Main::Instance().LevelsManager().GetLevelData({0, level});
    }
    // start, then a straight tile turned across the channel, then the castle.
    static LevelLayout Broken(int startRotation = 2) {
        // With the default rotation the route ends on the start tile, so the ship cannot reach the
        // castle until the straight tile is turned.
        LevelLayout layout;
        layout.tiles = {{{0, 0}, "start", 0, "Drakkar", 0},
                      {{1, 0}, "straight", startRotation},
                      {{2, 0}, "castle", 0, "Castle", 1}};
        return layout;
    }
};

TEST_F(LevelDriver, StartsTheLevelAndReportsIt) {
    Play({StraightRoute(1)});
    GameBehaviour& driver = *Driver();
    EXPECT_EQ(driver.LevelData().locate.levelNumber, 0);
    ASSERT_NE(driver.LevelData().levelInfo, nullptr);
    EXPECT_EQ(Board().Tiles().Count(), 3u);
    EXPECT_EQ(driver.TurnsCounter().Value(), 0);
    EXPECT_EQ(driver.DrakkarPower().Value(), 1);
    EXPECT_EQ(Voyage().Route().size(), 3u) << "the first route is computed at start-up";
    EXPECT_FALSE(Ship().GetEntity().ActiveSelf()) << "the ship is hidden until it sails";
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_enter"}));
    ASSERT_EQ(StatsCalls("progression_start").size(), 1u);
    // Levels count from 0 in the data and from 1 in the reported name. If the name is missing, the
    // empty default makes the comparison fail.
    EXPECT_EQ(StatsCalls("progression_start")[0].value("name", ""), "Level 1");
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

// One voyage to the castle: the two powers that meet there, the complete data the end screen must
// show, and what is saved. Fields of the shown data that a case leaves out must hold their
// defaults, since the whole struct is compared.
struct CastleCase {
    int power;
    int castle;
    GameEndData shown;
    int stored;  // the stars the player keeps for the level
};

class CastleEnd : public LevelDriver, public ::testing::WithParamInterface<CastleCase> {};

TEST_P(CastleEnd, EqualPowerWinsAndLessLoses) {
    const CastleCase& c = GetParam();
    // Two levels, so that a win opens the second.
    Play({StraightRoute(0, c.power, c.castle), StraightRoute(0)});
    // Sends the ship off. There is no straight tile between start and castle, so the powers alone
    // decide the end.
    PressRewind();
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(EndMenu().CurrentData(), c.shown);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f) << "the end screen freezes the game";
    EXPECT_EQ(Result(0)->Stars(), c.stored);
    // A defeat leaves the star count at its default, so the stars alone tell which end the case
    // expects.
    const bool won = c.shown.starsCount > 0;
    // The second level has stored data only once the first is won, so a defeat must leave this
    // null.
    EXPECT_EQ(Result(1) != nullptr, won);
    EXPECT_EQ(EventCount("level_win"), won ? 1 : 0);
    EXPECT_EQ(EventCount("level_defeat"), won ? 0 : 1);
    ASSERT_EQ(StatsCalls("progression_end").size(), 1u);
    // The default is the opposite of the expected value, so a report without the field fails in
    // both kinds of case.
    EXPECT_EQ(StatsCalls("progression_end")[0].value("success", !won), won);
}

// Equal powers (1 against 1) win just as 2 against 1 does, and both give three stars because no
// turn was made. With 1 against 2 the castle wins and nothing is stored.
INSTANTIATE_TEST_SUITE_P(Levels, CastleEnd,
                         ::testing::Values(CastleCase{1, 1,
                                                      {.starsCount = 3, .canPlayNext = true, .shipPower = 1,
                                                       .castlePower = 1, .hasBest = true},
                                                      3},
                                           CastleCase{2, 1,
                                                      {.starsCount = 3, .canPlayNext = true, .shipPower = 2,
                                                       .castlePower = 1, .hasBest = true},
                                                      3},
                                           CastleCase{1, 2,
                                                      {.reason = DefeatReason::Castle, .shipPower = 1, .castlePower = 2},
                                                      0}));

TEST_F(LevelDriver, TheStarsOfAWinComeFromTheTurns) {
    // Two turns connect the straight tile, which counts as one: half a turn
    // of a straight channel looks like no turn.
    LevelLayout level = Broken(1);
    // Sets the limits around the counted turn: 1 is above the 0 allowed for three stars and within
    // the 4 allowed for two, so the win must give 2.
    level.highTurnCount = 0;
    level.normalTurnCount = 4;
    Play({level});
    for (int i = 0; i < 2; ++i) {
        StartTurn({1, 0});
        ASSERT_TRUE(headless.RunUntil([] { return !TileAt({1, 0}).Animation().AnimationPlaying(); }, 60));
    }
    ASSERT_EQ(Driver()->TurnsCounter().Value(), 1);
    PressRewind();
    ASSERT_TRUE(RunUntilEnd());
    // The catalogue holds a single level, so the win is marked as the last one and offers no next
    // level.
    EXPECT_EQ(EndMenu().CurrentData(), (GameEndData{.starsCount = 2, .turnsCount = 1, .bestCount = 1, .shipPower = 1, .castlePower = 1, .hasBest = true,
                           .lastLevel = true}));
    EXPECT_EQ(Result(0)->Stars(), 2);
    EXPECT_EQ(Result(0)->Best(), 1);
}

TEST_F(LevelDriver, ResetLevelAfterADefeatReturnsToTheStart) {
    LevelLayout level = Broken();
    // A power other than the usual 1 shows that the restart gives back this level's own value.
    level.drakkarPower = 3;
    level.tiles.push_back({{0, 1}, "straight", 4});
    Play({level});
    StartTurn({0, 1});  // off the route: one turn counted, the route unchanged
    ASSERT_TRUE(headless.RunUntil([] { return !TileAt({0, 1}).Animation().AnimationPlaying(); }, 60));
    ASSERT_EQ(Driver()->TurnsCounter().Value(), 1);
    PressRewind();
    ASSERT_TRUE(RunUntilEnd()) << "the ship stops short on the start tile";
    EXPECT_EQ(EndMenu().CurrentData(), (GameEndData{.turnsCount = 1, .reason = DefeatReason::Stranded, .shipPower = 3}));

    // The handlers write into these vectors by reference, so the vectors are declared before the
    // subscriptions and outlive them.
    std::vector<int> turnsHeard, powerHeard;
    auto turns = Driver()->TurnsCounter().OnValueChanged.SubscribeScoped([&](int v) { turnsHeard.push_back(v); });
    auto power = Driver()->DrakkarPower().OnValueChanged.SubscribeScoped([&](int v) { powerHeard.push_back(v); });
    Driver()->ResetLevel();
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    // Exactly one report is expected: the counter goes from 1 to 0 without values in between.
    EXPECT_EQ(turnsHeard, std::vector<int>{0});
    EXPECT_EQ(powerHeard, std::vector<int>{3}) << "reported even though it never moved";
    // The turn had moved this tile on from 4; the restart puts back the level's rotation, not
    // zero.
    EXPECT_EQ(TileAt({0, 1}).Animation().CurrentRotation(), 4);
    EXPECT_EQ(TileAt({1, 0}).Animation().CurrentRotation(), 2);
    // The voyage froze the start tile when the ship set off, and without this release the player
    // could not turn it in the next attempt.
    EXPECT_FALSE(TileAt({0, 0}).Freeze());
    EXPECT_FALSE(Voyage().IsMove());
    EXPECT_FALSE(Ship().GetEntity().ActiveSelf());
    EXPECT_EQ(Voyage().Route().size(), 1u);
    EXPECT_EQ(StatsCalls("progression_start").size(), 2u) << "a new attempt is reported";
    EXPECT_TRUE(Orvik::Global::Main::Instance().Analytic().LevelProgress().IsLevelStarted());
    // The same objects play the next attempt.
    EXPECT_EQ(Board().Tiles().Count(), 4u);
    // The first voyage already left "stop 0,0" in the journal. Without the clearing, the wait
    // below would succeed at once and prove nothing about the second.
    journal.clear();
    PressRewind();
    ASSERT_TRUE(headless.RunUntil([this] { return !journal.empty() && journal.back() == "stop 0,0"; }, 600));
}

TEST_F(LevelDriver, PowerRunningOutIsADefeatAtOnce) {
    // A restart of a level whose ship starts without power ends it again.
    LevelLayout level = StraightRoute(1);
    level.drakkarPower = 0;
    Play({level});
    EXPECT_FALSE(EndShown()) << "only a change of the power is looked at";
    // The restart reports the power even though it stays at 0, and that report is what brings the
    // defeat. No ship has to sail for it.
    Driver()->ResetLevel();
    EXPECT_TRUE(EndShown());
    EXPECT_EQ(EndMenu().CurrentData(), (GameEndData{.reason = DefeatReason::Power}));
}

TEST_F(LevelDriver, ATutorialOpensAtOnceOnlyOnALevelNeverWon) {
    const struct {
        int savedStars;
        bool openNow;
    } cases[] = {{0, true}, {2, false}};
    LevelLayout level = StraightRoute(1);
    level.tutorPanels = {"Tutorials/TapToTurn", "Tutorials/Towers"};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedStars);
        // The catalogue is written and the level chosen once; after that each case just reloads
        // the scene, so the stars set below stay in the player's data.
        if (first) Play({level});
        first = false;
        // Has to be set before the scene loads, because the driver decides at start-up whether to
        // open the tutorial.
        Result(0)->SetStars(c.savedStars);
        LoadLevelScene();
        const auto& menus = Driver()->MenuManager();
        // The panels are handed over in both cases; the stars decide just whether the menu opens
        // by itself and stops the time.
        EXPECT_EQ(TutorMenu().TutorPanels().size(), level.tutorPanels.size());
        EXPECT_EQ(menus.CurrentMenu() == &TutorMenu(), c.openNow);
        EXPECT_EQ(Engine::Time::Scale(), c.openNow ? 0.0f : 1.0f);
        EXPECT_TRUE(Engine::Scenes::Active().Find("Menus/Main/Safe/Top/Info")->ActiveSelf());
    }
}

TEST_F(LevelDriver, WithoutACatalogueEntryTheTestLevelPlaysAndItsCastleRecordsNothing) {
    Play({StraightRoute(1)}, Group::B, NO_ENTRY);
    EXPECT_EQ(Driver()->LevelData().levelInfo, nullptr);
    EXPECT_EQ(Board().Tiles().Count(), 3u);
    EXPECT_TRUE(TutorMenu().TutorPanels().empty()) << "no tutorial is handed over";
    StartTurn({1, 0});  // the test level needs one turn
    ASSERT_TRUE(headless.RunUntil([] { return !TileAt({1, 0}).Animation().AnimationPlaying(); }, 60));
    // Starts as true so that the test also fails if the ship never reports the castle tile. The
    // handler takes its sample at the moment the ship is on the centre of that tile.
    bool shownAtTheCastle = true;
    auto atCastle = Ship().OnTileCenter.SubscribeScoped([&](Vec2i p) {
        if (p == Vec2i{2, 0}) shownAtTheCastle = EndShown();
    });
    PressRewind();
    ASSERT_TRUE(headless.RunUntil([this] { return JournalCount("center 2,0") == 1; }, 600));
    EXPECT_FALSE(shownAtTheCastle);
    EXPECT_EQ(EventCount("level_win"), 0);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST_F(LevelDriver, ASecondDriverRemovesItselfWithoutTakingOver) {
    Play({StraightRoute(1)});
    GameBehaviour* first = Driver();
    // The warning is announced as expected before the second driver is added, since adding it is
    // what logs the line.
    logWatch.Expect("A second level driver");
    Engine::LogCapture log;
    Engine::Entity& extra = Engine::Scenes::Active().CreateEntity("Level2");
    // Wired like the first, so that initialising would build a second board.
    auto& second = extra.Add<GameBehaviour>();
    EXPECT_EQ(Driver(), first);
    EXPECT_TRUE(extra.IsBeingDestroyed());
    EXPECT_TRUE(log.Contains("A second level driver"));
    EXPECT_EQ(EventCount("level_enter"), 1) << "it did not initialise";
    EXPECT_EQ(StatsCalls("progression_start").size(), 1u);
    (void)second;
    // The extra entity is so far only marked for destruction; after a frame has run, the first
    // driver must still be the one found.
    headless.RunFrames(1);
    EXPECT_EQ(Driver(), first);
}

TEST_F(LevelDriver, TheEndScreenFreezesTheGameAndGivesBackTheSpeedItFound) {
    Play({StraightRoute(1)});
    Orvik::Game::UI::GameMenuManager& menus = Driver()->MenuManager();
    // A menu the scene does not have changes nothing.
    Orvik::Game::UI::BaseGameMenu* pause = menus.menus.at(Orvik::Game::UI::GameMenuName::Pause);
    // Takes the entry out for a moment so that the lookup throws. The time scale must still be 1
    // afterwards, so the failure has to come before the game is frozen. The saved pointer then
    // goes back into the map.
    menus.menus.erase(Orvik::Game::UI::GameMenuName::Pause);
    EXPECT_THROW(menus.OpenMenu(Orvik::Game::UI::GameMenuName::Pause), std::out_of_range);
    menus.menus[Orvik::Game::UI::GameMenuName::Pause] = pause;
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(EndShown());

    PressRewind();
    // The first press starts the ship, the second speeds the game up to 10. A speed other than 1
    // shows that closing the menu restores what it found and not a fixed value.
    PressRewind();  // rewinding at 10
    Driver()->ShowGameEndMenu({1, 2, 3, true});
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    // The speed is remembered when the end screen is asked for, before the scale drops to 0;
    // BackToMain reads it from there.
    EXPECT_EQ(menus.PrevTimeScale(), 10.0f);
    // It opens once the heads-up bars have slid out.
    EXPECT_TRUE(headless.RunUntil([] { return EndMenu().GetEntity().ActiveSelf(); }, 30));
    EXPECT_EQ(EndMenu().CurrentData(), (GameEndData{1, 2, 3, true}));
    menus.BackToMain();
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_FALSE(EndMenu().GetEntity().ActiveSelf());
}

TEST_F(LevelDriver, ALevelThatCannotBeBuiltLeavesTheSceneStandingAndSaysWhy) {
    // Loaded without validation: the board fails on the tile kind it does not
    // know, and the driver's set-up stops there.
    LevelLayout level = StraightRoute(1);
    // Index 1 is the straight tile between start and castle, so the board meets a known tile
    // before the unknown one.
    level.tiles[1].tileId = "no_such_tile";
    WriteCatalogue({level});
    Orvik::Global::LevelsManager& levels = Orvik::Global::Main::Instance().LevelsManager();
    levels.SetSelectedLevel(levels.GetLevel({0, 0}));
    // The first line comes from the failed build, the last two from the button clicks further
    // down.
    for (const char* line : {"no_such_tile", "The level has no turn counter", "nothing to restart", "no ship to start"}) logWatch.Expect(line);
    // Opened before the load, because the build fails and logs while the scene is starting.
    Engine::LogCapture log;
    Engine::Scenes::Load(Orvik::Scenes::LevelScene::NAME);
    headless.RunFrames(5);
    ASSERT_EQ(Engine::Scenes::ActiveName(), Orvik::Scenes::LevelScene::NAME);
    ASSERT_NE(Driver(), nullptr);
    EXPECT_FALSE(Driver()->LevelReady());
    EXPECT_TRUE(log.Contains("no_such_tile")) << "the failure is logged";
    // The level number is filled in even though the board was not built.
    EXPECT_EQ(Engine::Scenes::Active().Find("Menus/Main/Safe/Top/Level")->Get<Engine::Text>()->text, "1");

    // The heads-up buttons still answer, and change nothing.
    auto& hud = *Engine::Scenes::Active().Find("Menus/Main")->Get<Orvik::Game::UI::MainGameMenu>();
    hud.RestartClick();
    hud.RewindClick();
    // Gives the clicks time to act before the log and the scene are looked at.
    headless.RunFrames(12);
    EXPECT_TRUE(log.Contains("nothing to restart"));
    EXPECT_TRUE(log.Contains("no ship to start"));
    // The one report is from the load; a restart that went through would have added a second.
    EXPECT_EQ(StatsCalls("progression_start").size(), 1u);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(Engine::Scenes::ActiveName(), Orvik::Scenes::LevelScene::NAME);
}

}  // namespace
