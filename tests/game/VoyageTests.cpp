// The voyage in the real level scene: the ship's events and stops, tiles
// frozen under it, the countdown, the time scale, restarts during a voyage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/Core/Transition.h"
#include "Scenes/SoundLibrary.h"
#include "engine/Math.h"
#include "support/LevelFixture.h"

using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::Core::Transition;
using Orvik::Scenes::SoundLibrary;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

// x of the border between the bottom row's tiles i and i + 1.
float BorderX(int i) { return std::sqrt(3.0f) * (static_cast<float>(i) + 0.5f); }

// start, then a straight tile turned across the channel: nothing connects to
// the start tile's exit, so the route is the start tile alone.
LevelLayout DeadStart() {
    LevelLayout layout;
    layout.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 2}, {{2, 0}, "castle", 0, "Castle", 1}};
    return layout;
}

class VoyageTest : public TestSupport::LevelFixture {};

TEST_F(VoyageTest, AStraightRouteReportsEveryTileInOrderAtAnySpeed) {
    const std::vector<std::string> expected = {
        "center 0,0", "center 0,0",                             // the first step, then the centre reached
        "enter 1,0",  "middle 1,0", "exit 0,0", "center 1,0",  //
        "enter 2,0",  "middle 2,0", "exit 1,0", "center 2,0",  //
        "enter 3,0",  "middle 3,0", "exit 2,0", "center 3,0",  // the castle ends the voyage
    };
    for (const float scale : {1.0f, 10.0f}) {
        SCOPED_TRACE(scale);
        if (scale == 1.0f) Play({StraightRoute(2)});
        else LoadLevelScene();
        ASSERT_FALSE(Voyage().IsMove());
        Engine::Time::SetScale(scale);
        PressRewind();  // group B: the play button sets sail
        const auto start = headless.FramesRun();
        ASSERT_TRUE(RunUntilEnd());
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(EndMenu().CurrentData().starsCount, 3);
        // Three tiles of sqrt 3 at one unit a second.
        const double seconds = static_cast<double>(headless.FramesRun() - start) / 60.0 * scale;
        EXPECT_NEAR(seconds, 3.0 * std::sqrt(3.0), 0.35);
    }
}

TEST_F(VoyageTest, TheTimeScaleDrivesTheShip) {
    Play({StraightRoute(3)});
    PressRewind();
    ASSERT_TRUE(headless.RunUntil([] { return Ship().GetTransform().WorldPosition().x > 2.0f; }, 600));

    // Frozen: neither moving nor turning, and nothing reported.
    Engine::Time::SetScale(0.0f);
    headless.RunFrames(1);
    const Vec3 frozenAt = Ship().GetTransform().WorldPosition();
    const Engine::Quat heading = Ship().GetTransform().WorldRotation();
    const auto reported = journal.size();
    headless.RunFrames(60);
    EXPECT_EQ(Ship().GetTransform().WorldPosition(), frozenAt);
    EXPECT_EQ(Ship().GetTransform().WorldRotation(), heading);
    EXPECT_EQ(journal.size(), reported);
    EXPECT_TRUE(Voyage().IsMove());

    // On a straight stretch, ten times the distance per frame at scale 10.
    const auto distanceOver = [this](float scale) {
        Engine::Time::SetScale(scale);
        headless.RunFrames(1);
        const Vec3 from = Ship().GetTransform().WorldPosition();
        headless.RunFrames(3);
        return Vec3::Distance(from, Ship().GetTransform().WorldPosition());
    };
    const float normal = distanceOver(1.0f);
    const float fast = distanceOver(10.0f);
    EXPECT_NEAR(normal, 3.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(fast, 10.0f * normal, 1e-3f);
}

TEST_F(VoyageTest, ASingleTileRouteSailsToTheExitAndStopsOnce) {
    Play({DeadStart()});
    ASSERT_EQ(Voyage().Route().size(), 1u);
    PressRewind();
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(journal, (std::vector<std::string>{"center 0,0", "center 0,0", "stop 0,0"}));
    EXPECT_EQ(EndMenu().CurrentData(), (Orvik::Game::UI::GameEndData{.reason = Orvik::Game::UI::DefeatReason::Stranded, .shipPower = 1}));
    // It stopped at the start tile's exit side (or with its bow over the next
    // tile, a little before it) and stays there, stopped for good.
    const Vec3 exit = TileAt({0, 0}).GetPoint(Transition::Right).position->WorldPosition();
    EXPECT_LT(Vec3::Distance(Ship().GetTransform().WorldPosition(), exit), 0.35f);
    EXPECT_FALSE(Voyage().IsMove());
    Engine::Time::SetScale(1.0f);
    headless.RunFrames(120);
    EXPECT_EQ(JournalCount("stop 0,0"), 1);
}

TEST_F(VoyageTest, ABowReachingATurningTileStopsTheShip) {
    // A half turn of a straight tile leaves its channel where it was: the
    // route runs through it again once the turn is over. Started just before
    // the bow gets there, the turn is still playing when it does; started
    // well before, it is over in time and the ship sails on.
    const struct {
        float lead;  // how far the bow is from the tile when the turn starts
        bool stops;
    } cases[] = {{0.1f, true}, {0.8f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        if (c.lead == cases[0].lead) Play({StraightRoute(2)});
        else LoadLevelScene();
        PressRewind();
        ASSERT_TRUE(headless.RunUntil(
            [&] { return Ship().frontTrace->WorldPosition().x > BorderX(1) - c.lead; }, 600));
        ASSERT_FALSE(TileAt({2, 0}).Freeze());
        StartTurn({2, 0}, 3);
        ASSERT_TRUE(RunUntilEnd());
        if (c.stops) {
            EXPECT_EQ(journal.back(), "stop 1,0");
            EXPECT_EQ(JournalCount("enter 2,0"), 0);
            EXPECT_EQ(EndMenu().CurrentData().starsCount, 0);
        } else {
            EXPECT_EQ(journal.back(), "center 3,0");
            EXPECT_EQ(JournalCount("stop 1,0"), 0);
            EXPECT_GT(EndMenu().CurrentData().starsCount, 0);
        }
    }
}

TEST_F(VoyageTest, TilesUnderTheShipAreFrozenUntilTheSternLeavesThem) {
    Play({StraightRoute(2)});
    EXPECT_FALSE(TileAt({0, 0}).Freeze());
    PressRewind();
    EXPECT_TRUE(TileAt({0, 0}).Freeze()) << "the start tile is held from the start";

    ASSERT_TRUE(headless.RunUntil([this] { return JournalCount("enter 1,0") == 1; }, 600));
    EXPECT_TRUE(TileAt({1, 0}).Freeze());
    EXPECT_FALSE(TileAt({2, 0}).Freeze());
    // A frozen tile ignores a turn: no rotation, no turn counted.
    StartTurn({1, 0});
    EXPECT_EQ(TileAt({1, 0}).Animation().CurrentRotation(), 0);
    EXPECT_FALSE(TileAt({1, 0}).Animation().AnimationPlaying());
    EXPECT_EQ(Driver()->TurnsCounter().Value(), 0);

    ASSERT_TRUE(headless.RunUntil([this] { return JournalCount("exit 0,0") == 1; }, 600));
    EXPECT_FALSE(TileAt({0, 0}).Freeze());
    EXPECT_TRUE(TileAt({1, 0}).Freeze());
    // Behind the ship the start tile turns again.
    StartTurn({0, 0});
    EXPECT_EQ(TileAt({0, 0}).Animation().CurrentRotation(), 1);

    ASSERT_TRUE(headless.RunUntil([this] { return JournalCount("exit 1,0") == 1; }, 600));
    EXPECT_FALSE(TileAt({1, 0}).Freeze());
    EXPECT_TRUE(TileAt({2, 0}).Freeze());
}

// The countdown's counts with the game time each came at, the start tile's
// freeze and the horns heard by then.
struct Count {
    int value;
    float time;
    bool startFrozen;
    int horns;
    bool sailing;
};

class Countdown : public VoyageTest {
protected:
    void Listen() {
        subscription = Voyage().OnMoveCount.SubscribeScoped([this](int value) {
            counts.push_back({value, Engine::Time::Elapsed(), TileAt({0, 0}).Freeze(),
                              Heard(SoundLibrary::START_HORN), Voyage().IsMove()});
        });
    }
    // A straight route with one tile beside it to turn, off the route.
    static LevelLayout WithSpareTile() {
        LevelLayout layout = StraightRoute(1);
        layout.tiles.push_back({{0, 1}, "straight", 0});
        return layout;
    }

    std::vector<Count> counts;
    Engine::Subscription subscription;
};

TEST_F(Countdown, GroupACountsDownFromTheFirstTurnWithTheHornInTheLastSecond) {
    Play({WithSpareTile()}, Group::A);
    Listen();
    StartTurn({0, 1});
    ASSERT_EQ(counts.size(), 1u);
    headless.RunFrames(20);
    StartTurn({0, 1});  // a later turn only redraws the route
    ASSERT_TRUE(headless.RunUntil([this] { return counts.size() == 4; }, 300));
    headless.RunFrames(60);
    ASSERT_EQ(counts.size(), 4u);
    const int values[] = {3, 2, 1, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(counts[i].value, values[i]);
        // A second of game time apart. The turn here comes between two frames
        // rather than inside one, as a tap would, so the first wait may also
        // take that frame.
        if (i == 1) {
            EXPECT_NEAR(counts[1].time - counts[0].time, 1.0f + 1.0f / 120.0f, 1.0f / 120.0f + 1e-3f);
        } else if (i >= 2) {
            EXPECT_NEAR(counts[i].time - counts[i - 1].time, 1.0f, 1e-3f);
        }
        EXPECT_EQ(counts[i].startFrozen, i >= 2);
        EXPECT_EQ(counts[i].horns, i >= 2 ? 1 : 0);
        EXPECT_EQ(counts[i].sailing, i == 3);
    }
    EXPECT_EQ(Heard(SoundLibrary::START_HORN), 1);
}

TEST_F(Countdown, GroupBNeverCountsDown) {
    Play({WithSpareTile()}, Group::B);
    Listen();
    StartTurn({0, 1});
    headless.RunFrames(60 * 5);
    EXPECT_TRUE(counts.empty());
    EXPECT_FALSE(Voyage().IsMove());
    EXPECT_FALSE(TileAt({0, 0}).Freeze());
    EXPECT_EQ(Heard(SoundLibrary::START_HORN), 0);
    // The play button sets sail at once: no count, no horn.
    PressRewind();
    EXPECT_TRUE(Voyage().IsMove());
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(Heard(SoundLibrary::START_HORN), 0);
}

TEST_F(Countdown, ARestartCancelsTheCountdownAndTheNextTurnStartsAFreshOne) {
    Play({WithSpareTile()}, Group::A);
    Listen();
    StartTurn({0, 1});
    headless.RunFrames(60 + 30);  // into the second second
    ASSERT_EQ(counts.size(), 2u);
    Driver()->ResetLevel();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.back().value, 0) << "the display hides";
    EXPECT_FALSE(Voyage().CountdownRunning());
    headless.RunFrames(60 * 4);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_FALSE(Voyage().IsMove());
    EXPECT_FALSE(TileAt({0, 0}).Freeze());

    StartTurn({0, 1});
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.back().value, 3);
    ASSERT_TRUE(headless.RunUntil([this] { return Voyage().IsMove(); }, 60 * 4));
}

TEST_F(VoyageTest, ARestartedVoyageStartsLikeTheFirst) {
    // Restarting once the ship is past a centre heading for the next tile:
    // the next voyage still first heads for the start tile's centre and
    // reports every tile its bow reaches.
    Play({StraightRoute(2)});
    PressRewind();
    ASSERT_TRUE(headless.RunUntil([this] { return JournalCount("enter 1,0") == 1; }, 600));
    ASSERT_TRUE(Ship().DestinateCenter());
    Driver()->ResetLevel();
    EXPECT_FALSE(Voyage().IsMove());
    EXPECT_FALSE(Ship().GetEntity().ActiveSelf());
    journal.clear();
    PressRewind();
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              (std::vector<std::string>{"center 0,0", "center 0,0", "enter 1,0", "middle 1,0"}));
}

}  // namespace

namespace {

// A closed loop of channels from the start tile round to it again, the
// castle off to the side: start (0,0), wide curve (1,0), sharp curve (1,1),
// straight (0,1), wide curve (-1,1), sharp curve (-1,0), castle (2,1).
LevelLayout Loop() {
    LevelLayout layout;
    layout.tiles = {{{0, 0}, "start", 0, "Drakkar", 0},     {{1, 0}, "curve_wide", 0},
                    {{1, 1}, "curve_sharp", 5},            {{0, 1}, "straight", 0},
                    {{-1, 1}, "curve_wide", 3},            {{-1, 0}, "curve_sharp", 2},
                    {{2, 1}, "castle", 0, "Castle", 1}};
    return layout;
}

}  // namespace

// Searched again from each tile it reaches, the route would lead the ship
// round the loop for ever. A ship that would sail into a tile it has passed
// this voyage stops in front of it instead: a route that stops short, a
// defeat; and every route drawn on the way ends there too.
TEST_F(VoyageTest, ALoopOfChannelsEndsInFrontOfThePassedTilesInDefeat) {
    Play({Loop()});
    std::vector<Vec2i> ends;  // where each route drawn during the voyage ends
    auto routes = Voyage().OnPathComplete.SubscribeScoped([&ends](const std::vector<Orvik::Game::PathTile>* route) {
        if (route && !route->empty()) ends.push_back(route->back().position);
    });
    PressRewind();
    JournalShip();
    ASSERT_TRUE(RunUntilEnd(60 * 60));
    EXPECT_EQ(EndMenu().CurrentData().starsCount, 0);
    EXPECT_EQ(JournalCount("stop -1,0"), 1);
    for (const char* tile : {"1,0", "1,1", "0,1", "-1,1", "-1,0"}) EXPECT_EQ(JournalCount(std::string("center ") + tile), 1) << tile;
    EXPECT_EQ(JournalCount("enter 0,0"), 0) << "the ship never comes back to the start";
    ASSERT_FALSE(ends.empty());
    for (Vec2i end : ends) EXPECT_EQ(end, (Vec2i{-1, 0}));
}
