/*
 * Checks the number a TurnsCounter derives from a board's rotation. It is not the number of taps:
 * for each tile it is the fewest turns back to a position that looks like the start, added up over
 * the board. The counter listens to the board from its construction on, so each test builds the
 * board first, then the counter, then turns tiles and compares the values raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/PointyHexMap.h"
#include "Game/TurnsCounter.h"
#include "support/BoardFixture.h"

using Orvik::Game::PointyHexMap;
using Orvik::Game::TurnsCounter;
using Orvik::Game::Visual::TilePresenter;
using TestSupport::Tile;

namespace {
class TurnsCounterTest : public TestSupport::BoardFixture {};
}  // namespace

// A curve looks the same after 6 steps, a straight tile after 3 and a triple after 2. Four taps on
// a curve therefore count 2, since two more would bring it home.
TEST_F(TurnsCounterTest, EachTapRecountsBySymmetry) {
    struct Case {
        const char* kind;  // its route kind
        int startRotation;
        std::vector<int> counts;  // after taps 1..6
    };
    const Case cases[] = {
        {"curve_sharp", 0, {1, 2, 3, 2, 1, 0}},  // Default
        {"curve_sharp", 4, {1, 2, 3, 2, 1, 0}},
        {"straight", 0, {1, 1, 0, 1, 1, 0}},  // Forward
        {"straight", 5, {1, 1, 0, 1, 1, 0}},
        {"triple", 0, {1, 0, 1, 0, 1, 0}},  // Triple
        {"triple", 3, {1, 0, 1, 0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " from " << k.startRotation);
        PointyHexMap& board = Build({Tile({0, 0}, k.kind, k.startRotation)});
        TurnsCounter counter(board);
        std::vector<int> heard;
        counter.OnValueChanged.Subscribe([&](int v) { heard.push_back(v); });
        for (int tap = 0; tap < 6; ++tap) StartTurn(At(board, {0, 0}));  // turns are re-entrant
        // One value per tap, even when it repeats, as in the 1, 1 of the straight tile.
        EXPECT_EQ(heard, k.counts);
        EXPECT_EQ(counter.Value(), 0);
    }
}

TEST_F(TurnsCounterTest, CountsTheWholeBoardAndHearsTheTurnBeforeLaterSubscribers) {
    PointyHexMap& board = Build({Tile({0, 0}, "curve_sharp"), Tile({1, 0}, "curve_wide", 2)});
    TurnsCounter counter(board);
    std::vector<int> seenByLater;
    // Subscribed after the counter, so it reads a value that already includes the current turn.
    board.OnTileRotateStarted.Subscribe([&](TilePresenter&) { seenByLater.push_back(counter.Value()); });

    Turn(At(board, {0, 0}));
    Turn(At(board, {1, 0}));
    EXPECT_EQ(counter.Value(), 2);
    // The first tile has now made six turns and counts 0, which leaves the 1 of its neighbour.
    Turn(At(board, {0, 0}), 5);
    EXPECT_EQ(counter.Value(), 1);
    EXPECT_EQ(seenByLater, (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));

    // A frozen tile does not turn, so nothing is recounted.
    At(board, {1, 0}).SetFreeze(true);
    StartTurn(At(board, {1, 0}));
    EXPECT_EQ(seenByLater.size(), 7u);
}

TEST_F(TurnsCounterTest, ResetAndIncrementRaiseTheirValue) {
    PointyHexMap& board = Build({Tile({0, 0}, "curve_sharp")});
    TurnsCounter counter(board);
    std::vector<int> heard;
    counter.OnValueChanged.Subscribe([&](int v) { heard.push_back(v); });
    counter.Reset();
    counter.Increment();
    counter.Increment();
    counter.Reset();
    // The first 0 comes from resetting a counter that already stood at 0: the event is raised all
    // the same.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(counter.Value(), 0);
}

TEST_F(TurnsCounterTest, ACounterGoneBeforeTheBoardIsNotCalled) {
    PointyHexMap& board = Build({Tile({0, 0}, "curve_sharp")});
    { TurnsCounter counter(board); }
    StartTurn(At(board, {0, 0}));  // would reach the dead counter
    // Shows that the turn did take place, so the tap really raised the board's event.
    EXPECT_EQ(board.DeltaRotation(), 1);
}
