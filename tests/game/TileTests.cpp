// One board tile: its presenter (route points, open sides, route direction,
// freezing) and its rotation (the turn, its events and its animation).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/Core/Transitions.h"
#include "Game/TileAnimation.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/BoardFixture.h"

using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::TileAnimation;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::Transitions;
using Orvik::Game::Visual::TilePresenter;
using TestSupport::Tile;

namespace {

// Every test works on a board that holds one tile, so whatever it sees comes from that tile and
// not from a neighbour. Tests that need several kinds call Single again for each, and use only the
// newest reference after that.
class TileTest : public TestSupport::BoardFixture {
protected:
    // Builds the board and fetches the tile by the same cell it was placed in. startRotation
    // counts sixths of a turn, so 4 stands for 240 degrees of yaw.
    TilePresenter& Single(const std::string& kind, int startRotation = 0) {
        return At(Build({Tile({2, 1}, kind, startRotation)}), {2, 1});
    }
};

// The world yaw in degrees, compared as it is, without wrapping. The angles expected below are 60,
// 120, 180 and 240, all well away from the jump between 360 and 0, where a tiny error would look
// like a whole turn.
float YawOf(const Engine::Transform& t) { return t.WorldRotation().ToEuler().y; }

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

// The centre point exists on each tile (GetPoint finds it) but is left out of the open sides.
// Set-up leaves the path rotation at its highest value, the number of open sides less one: 0 for
// one side, 1 for two, 2 for three.
TEST_F(TileTest, OpenSidesComeFromThePointsWithoutTheCentre) {
    struct Case {
        const char* kind;
        Transition sides;
        int pathRotation;
    };
    const Case cases[] = {
        {"deadend", Transition::Left, 0},
        {"straight", Transition::Left | Transition::Right, 1},
        {"curve_sharp", Transition::Left | Transition::LeftUp, 1},
        {"triple", Transition::Left | Transition::RightUp | Transition::RightDown, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        TilePresenter& tile = Single(k.kind);
        EXPECT_EQ(tile.OriginTransitions(), Transitions(k.sides));
        EXPECT_EQ(tile.PathRotation(), k.pathRotation) << "after set-up";
        EXPECT_FALSE(tile.GetPoint(Transition::Center).IsEmpty());
        // LeftDown is open in none of the four kinds, so it serves them all as the missing side.
        // Asking for it gives an empty point with no transition bits rather than an error.
        EXPECT_TRUE(tile.GetPoint(Transition::LeftDown).IsEmpty());
        EXPECT_EQ(tile.GetPoint(Transition::LeftDown).transition, Transition{});
    }
}

// With n open sides the stored value lies in 1..n-1 and equals the written one modulo n-1, a
// remainder of 0 being stored as n-1. For the triple that means modulo 2: 3 becomes 1, -1 becomes
// 1, and 0 and -2 become 2. A straight tile can hold only 1 and a dead end only 0.
TEST_F(TileTest, WritingPathRotationWrapsIntoTheOpenSidesLessOne) {
    struct Case {
        const char* kind;  // open sides: deadend 1, straight 2, triple 3
        int written;
        int stored;
    };
    // The last two rows are the largest and the smallest int: the odd one lands on 1, the even one
    // on 2. The smallest is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Case cases[] = {
        {"deadend", 0, 0},  {"deadend", 5, 0},   {"straight", 0, 1}, {"straight", 7, 1}, {"straight", -3, 1},
        {"triple", 0, 2},   {"triple", 1, 1},    {"triple", 2, 2},   {"triple", 3, 1},   {"triple", -1, 1},
        {"triple", -2, 2},  {"triple", 2147483647, 1}, {"triple", -2147483647 - 1, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " <- " << k.written);
        TilePresenter& tile = Single(k.kind);
        tile.SetPathRotation(k.written);
        EXPECT_EQ(tile.PathRotation(), k.stored);
    }
}

TEST_F(TileTest, ChangePathDirectionCyclesOnlyBranchingTilesThatAreNotFrozen) {
    TilePresenter& triple = Single("triple");
    int raised = 0;
    triple.OnPathDirectionChanged.Subscribe([&](TilePresenter& t) {
        EXPECT_EQ(&t, &triple);
        ++raised;
    });
    // The triple starts at 2, so the first change steps to 1 and the second wraps back to 2, with
    // one event for each.
    triple.ChangePathDirection();
    EXPECT_EQ(triple.PathRotation(), 1);
    EXPECT_EQ(raised, 1);
    triple.ChangePathDirection();
    EXPECT_EQ(triple.PathRotation(), 2);
    EXPECT_EQ(raised, 2);

    // Freezing blocks the change itself, and the event stays silent along with it.
    triple.SetFreeze(true);
    triple.ChangePathDirection();
    EXPECT_EQ(triple.PathRotation(), 2);
    EXPECT_EQ(raised, 2);

    TilePresenter& straight = Single("straight");
    int straightRaised = 0;
    straight.OnPathDirectionChanged.Subscribe([&](TilePresenter&) { ++straightRaised; });
    // Two open sides leave a single possible value, so there is nothing to switch to: no change
    // and no event.
    straight.ChangePathDirection();
    EXPECT_EQ(straight.PathRotation(), 1);
    EXPECT_EQ(straightRaised, 0);
}

// A true modulo 6, also for negative values: -1 gives 5, and -7 = -2 * 6 + 5 gives 5 as well,
// where the plain % operator would leave a negative number.
TEST_F(TileTest, CurrentRotationWrapsIntoZeroToFive) {
    const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {6, 0}, {7, 1}, {-1, 5}, {-6, 0}, {-7, 5}, {13, 1}};
    TileAnimation& animation = Single("curve_sharp").Animation();
    for (const auto& [written, stored] : cases) {
        animation.SetCurrentRotation(written);
        EXPECT_EQ(animation.CurrentRotation(), stored) << written;
    }
}

// The start rotation is the zero point for DeltaRotation: a tile laid out four steps round has
// still been turned 0 times.
TEST_F(TileTest, SetUpTurnsTheTileToItsStartRotationAndCountsNoTurns) {
    TilePresenter& tile = Single("curve_sharp", 4);
    EXPECT_EQ(tile.Animation().CurrentRotation(), 4);
    EXPECT_EQ(tile.Animation().DeltaRotation(), 0);
    EXPECT_NEAR(YawOf(tile.GetTransform()), 240.0f, 1e-3f);
    // Its own Left point now faces the board side Rotate(Left, 4) = RightDown: down and to the right.
    const Vec3 left = tile.GetPoint(Transition::Left).position->WorldPosition() - tile.GetTransform().WorldPosition();
    // Left lies at 180 degrees in the tile's own frame and each step turns it 60 degrees
    // clockwise: 180 - 4 * 60 = -60.
    EXPECT_NEAR(std::atan2(left.z, left.x) * Engine::RadToDeg, -60.0f, 0.1f);
}

// Starting at 5 makes the one turn cross the wrap to 0. The handler reads the tile while the event
// is being raised, so it proves that the new rotation and the playing flag are set before the
// listeners hear of it. DeltaRotation reads 1 for the step from 5 to 0, not -5.
TEST_F(TileTest, RotateAdvancesAtOnceAndRaisesWithTheNewRotationInPlace) {
    TilePresenter& tile = Single("curve_sharp", 5);
    std::vector<int> seen;
    tile.Animation().OnRotateStarted.Subscribe([&](TilePresenter& t) {
        EXPECT_EQ(&t, &tile);
        seen.push_back(t.Animation().CurrentRotation());
        EXPECT_TRUE(t.Animation().AnimationPlaying());
    });
    StartTurn(tile);
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(tile.Animation().CurrentRotation(), 0);
    EXPECT_EQ(tile.Animation().DeltaRotation(), 1);
}

TEST_F(TileTest, FrozenTileIgnoresRotate) {
    TilePresenter& tile = Single("curve_sharp", 2);
    int raised = 0;
    tile.Animation().OnRotateStarted.Subscribe([&](TilePresenter&) { ++raised; });
    tile.Animation().OnRotateFinished.Subscribe([&](TilePresenter&) { ++raised; });
    tile.SetFreeze(true);
    StartTurn(tile);
    // Half a second, more than twice the length of a turn, so a finish event raised late would be
    // counted too.
    headless.RunFrames(30);
    EXPECT_EQ(tile.Animation().CurrentRotation(), 2);
    EXPECT_FALSE(tile.Animation().AnimationPlaying());
    EXPECT_EQ(raised, 0);
}

// Halfway through, at 0.1 s, the tile is at its full height and already turned by 60 degrees; the
// second half only brings it down.
TEST_F(TileTest, OneTurnLiftsTurnsAndDropsInAFifthOfASecond) {
    TilePresenter& tile = Single("curve_sharp");
    const Vec3 rest = tile.GetTransform().WorldPosition();
    std::vector<float> finishedAt;
    tile.Animation().OnRotateFinished.Subscribe([&](TilePresenter&) { finishedAt.push_back(Engine::Time::Elapsed()); });

    const float started = Engine::Time::Elapsed();
    StartTurn(tile);
    headless.RunFrames(6);  // 0.1 s: up and turned
    EXPECT_NEAR(tile.GetTransform().WorldPosition().y, rest.y + LIFT, 1e-3f);
    EXPECT_NEAR(YawOf(tile.GetTransform()), 60.0f, 0.5f);
    EXPECT_TRUE(tile.Animation().AnimationPlaying());
    ASSERT_TRUE(headless.RunUntil([&] { return !finishedAt.empty(); }, 60));
    // Time advances in frames of 1/60 s, so the end can be seen only on a frame boundary; one and
    // a half frames of tolerance allow for that.
    EXPECT_NEAR(finishedAt[0] - started, 0.2f, 1.5f / 60.0f);
    ExpectNear(tile.GetTransform().WorldPosition(), rest);
    EXPECT_FALSE(tile.Animation().AnimationPlaying());
}

// Reduced motion takes the lift and the spin away, never the turn's timing:
// the route through the tile and the counters still wait the fifth of a second.
TEST_F(TileTest, WithReducedMotionATurnShowsAtOnceInPlaceAndStillLastsAFifthOfASecond) {
    TilePresenter& tile = Single("curve_sharp");
    const Vec3 rest = tile.GetTransform().WorldPosition();
    std::vector<float> finishedAt;
    tile.Animation().OnRotateFinished.Subscribe([&](TilePresenter&) { finishedAt.push_back(Engine::Time::Elapsed()); });
    runtime.Time().SetReducedMotion(true);

    const float started = Engine::Time::Elapsed();
    StartTurn(tile);
    // Read before a single frame is run, so the yaw must be set by the turn's start and not by the
    // animation.
    EXPECT_NEAR(YawOf(tile.GetTransform()), 60.0f, 0.01f) << "turned at once";
    float highest = rest.y;
    // Stepping one frame at a time catches even a brief lift. The limit of one second ends the
    // loop if the finish event never comes, and the size check after it then fails.
    while (finishedAt.empty() && Engine::Time::Elapsed() - started < 1) {
        headless.RunFrames(1);
        highest = std::max(highest, tile.GetTransform().WorldPosition().y);
        EXPECT_NEAR(YawOf(tile.GetTransform()), 60.0f, 0.01f);
        // On the frame that raises the event the animation may already have stopped, so the flag
        // is checked only before it.
        if (finishedAt.empty()) {
            EXPECT_TRUE(tile.Animation().AnimationPlaying());
        }
    }
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - started, 0.2f, 1.5f / 60.0f);
    EXPECT_NEAR(highest, rest.y, 1e-5f) << "never lifted";
    ExpectNear(tile.GetTransform().WorldPosition(), rest);

    // A second turn during the first still ends once, a fifth of a second after it.
    finishedAt.clear();
    StartTurn(tile);
    headless.RunFrames(3);
    const float second = Engine::Time::Elapsed();
    StartTurn(tile);
    // Three turns have been started in this test by now: 3 * 60 = 180.
    EXPECT_NEAR(YawOf(tile.GetTransform()), 180.0f, 0.01f);
    headless.RunFrames(60);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - second, 0.2f, 1.5f / 60.0f);
}

// Both turns raise the start event and both count in the rotation, but only the second one
// finishes, 0.2 s after its own start. Though cut off in mid-air, the tile still comes down to its
// rest position, at 2 * 60 = 120 degrees.
TEST_F(TileTest, SecondTurnDuringTheFirstReplacesItAndEndsOnce) {
    TilePresenter& tile = Single("curve_sharp");
    const Vec3 rest = tile.GetTransform().WorldPosition();
    int started = 0;
    std::vector<float> finishedAt;
    tile.Animation().OnRotateStarted.Subscribe([&](TilePresenter&) { ++started; });
    tile.Animation().OnRotateFinished.Subscribe([&](TilePresenter&) { finishedAt.push_back(Engine::Time::Elapsed()); });

    StartTurn(tile);
    headless.RunFrames(3);  // 0.05 s
    const float second = Engine::Time::Elapsed();
    StartTurn(tile);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(tile.Animation().CurrentRotation(), 2);
    headless.RunFrames(60);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - second, 0.2f, 1.5f / 60.0f);
    ExpectNear(tile.GetTransform().WorldPosition(), rest);
    EXPECT_NEAR(YawOf(tile.GetTransform()), 120.0f, 0.01f);
}

TEST_F(TileTest, ResetDuringATurnSnapsBackWithoutFinishing) {
    TilePresenter& tile = Single("curve_sharp", 3);
    const Vec3 rest = tile.GetTransform().WorldPosition();
    int finished = 0;
    tile.Animation().OnRotateFinished.Subscribe([&](TilePresenter&) { ++finished; });
    tile.SetFreeze(true);
    tile.SetPathRotation(5);
    tile.SetFreeze(false);
    StartTurn(tile);
    headless.RunFrames(4);
    // The turn had moved the rotation on from 3 to 4. The reset must put back rotation, height and
    // yaw (3 * 60 = 180) at once, as the checks follow without a frame in between.
    tile.ResetState();
    EXPECT_FALSE(tile.Animation().AnimationPlaying());
    EXPECT_EQ(tile.Animation().CurrentRotation(), 3);
    ExpectNear(tile.GetTransform().WorldPosition(), rest);
    EXPECT_NEAR(YawOf(tile.GetTransform()), 180.0f, 0.01f);
    // Long enough for the cut-off turn to have run out, so a leftover animation would show as a
    // finish event or a moved tile.
    headless.RunFrames(30);
    EXPECT_EQ(finished, 0);
    ExpectNear(tile.GetTransform().WorldPosition(), rest);
    EXPECT_FALSE(tile.Freeze());
    EXPECT_EQ(tile.Animation().DeltaRotation(), 0);
}
