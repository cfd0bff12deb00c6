#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Core/Transition.h"
#include "Game/Core/Transitions.h"

using Orvik::Game::Core::ParseTransition;
using Orvik::Game::Core::ToInt;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::TransitionName;
using Orvik::Game::Core::Transitions;

namespace {

constexpr Transition Bits(int value) { return static_cast<Transition>(value); }

constexpr Transition R = Transition::Right;
constexpr Transition RU = Transition::RightUp;
constexpr Transition LU = Transition::LeftUp;
constexpr Transition L = Transition::Left;
constexpr Transition LD = Transition::LeftDown;
constexpr Transition RD = Transition::RightDown;
constexpr Transition C = Transition::Center;

// What a turn of r steps clockwise must do to a set of sides: side bit i
// moves to bit (i - r) mod 6.
int TurnedClockwise(int set, int r) {
    int out = 0;
    for (int i = 0; i < 6; ++i)
        if (set & (1 << i)) out |= 1 << (((i - r) % 6 + 6) % 6);
    return out;
}

}  // namespace

TEST(Transitions, OneStepTurnsEverySideClockwise) {
    const struct { Transition in, out; } table[] = {{R, RD}, {RU, R}, {LU, RU}, {L, LU}, {LD, L}, {RD, LD}};
    for (auto c : table) {
        EXPECT_EQ(Transitions::Rotate(c.in, 1), c.out) << ToInt(c.in);
        EXPECT_EQ(Transitions::Rotate(c.in, 0), c.in) << ToInt(c.in);
        EXPECT_EQ(Transitions::Rotate(c.in, 6), c.in) << ToInt(c.in);
    }
}

TEST(Transitions, RotateTurnsEverySetAndComesBack) {
    for (int set = 0; set <= 0x3F; ++set) {
        for (int r = 0; r <= 6; ++r) {
            const Transition turned = Transitions::Rotate(Bits(set), r);
            EXPECT_EQ(ToInt(turned), TurnedClockwise(set, r)) << "set " << set << " r " << r;
            EXPECT_EQ(Transitions::Rotate(turned, 6 - r), Bits(set)) << "set " << set << " r " << r;
        }
    }
    for (int r = 0; r <= 6; ++r) {
        EXPECT_EQ(Transitions::Rotate(Bits(0x3F), r), Bits(0x3F)) << r;
        EXPECT_EQ(Transitions::Rotate(Bits(0), r), Bits(0)) << r;
    }
}

TEST(Transitions, RotateKeepsTheShiftFormulaOutsideItsRange) {
    // Callers pass 0..6 only; outside it the formula (truncating remainder,
    // shift counts modulo 32) is kept as is rather than turned into a true
    // rotation, and it must never shift by a negative count.
    const struct { Transition in; int n; Transition out; } table[] = {
        {R, 7, Bits(0)},     // s = -1 -> shift by 31; a floored remainder would give RightDown
        {RU, 7, Bits(0)},
        {R, -1, RU},         // s = 1, right shift by 31
        {RD, -1, Bits(0)},
        {L, 12, L},          // s = 0: the left shift keeps the bit
        {L, INT_MIN, L},     // 6 - n wraps; s = -2 -> shift by 30, right shift by 0
    };
    for (auto c : table) EXPECT_EQ(Transitions::Rotate(c.in, c.n), c.out) << ToInt(c.in) << " by " << c.n;
}

TEST(Transitions, InstanceRotateLeavesTheSetUnchanged) {
    const Transitions curve(L | LU);
    const Transitions turned = curve.Rotate(2);
    EXPECT_EQ(turned.Transition(), RU | R);
    EXPECT_EQ(curve.Transition(), L | LU);
}

TEST(Transitions, ReverseGivesTheOppositeSide) {
    const struct { Transition side, opposite; } table[] = {{R, L}, {RU, LD}, {LU, RD}, {L, R}, {LD, RU}, {RD, LU}};
    for (auto c : table) {
        EXPECT_EQ(Transitions::ReverseTransition(c.side), c.opposite) << ToInt(c.side);
        EXPECT_EQ(Transitions::ReverseTransition(Transitions::ReverseTransition(c.side)), c.side) << ToInt(c.side);
    }
    for (int set = 0; set <= 0x3F; ++set)
        EXPECT_EQ(Transitions::ReverseTransition(Bits(set)), Transitions::Rotate(Bits(set), 3)) << set;
}

TEST(Transitions, CountAndListingIgnoreCenterAndKeepBitOrder) {
    const struct { Transition set; int count; std::vector<Transition> sides; } table[] = {
        {Bits(0), 0, {}},
        {C, 0, {}},
        {R | C, 1, {R}},
        {L | R, 2, {R, L}},
        {RD | LU | RU, 3, {RU, LU, RD}},
        {Bits(0x3F), 6, {R, RU, LU, L, LD, RD}},
        {Bits(0x7F), 6, {R, RU, LU, L, LD, RD}},
    };
    for (const auto& c : table) {
        const Transitions set(c.set);
        EXPECT_EQ(set.Count(), c.count) << ToInt(c.set);
        EXPECT_EQ(set.GetTransitions(), c.sides) << ToInt(c.set);
    }
    const std::vector<Transition> all(Transitions::AllTransitions().begin(), Transitions::AllTransitions().end());
    EXPECT_EQ(all, (std::vector<Transition>{R, RU, LU, L, LD, RD}));
}

TEST(Transitions, HasWantsEveryBitOfTheArgument) {
    const struct { Transition set, probe; bool has; } table[] = {
        {R, Bits(0), true},     {Bits(0), Bits(0), true}, {R, R, true},  {R, R | L, false},
        {R | L, R | L, true},   {R | L, LU, false},       {C, C, true},  {R | C, R, true},
        {Bits(0), R, false},
    };
    for (auto c : table) EXPECT_EQ(Transitions(c.set).Has(c.probe), c.has) << ToInt(c.set) << " has " << ToInt(c.probe);
}

TEST(Transitions, NeighbourWalksAroundTheOpenSides) {
    const struct { Transition set, current; int dist; Transition out; } table[] = {
        // the three-sided example: counterclockwise over the open sides only
        {R | LU | LD, R, 0, R},
        {R | LU | LD, R, 1, LU},
        {R | LU | LD, R, 2, LD},
        {R | LU | LD, R, 3, R},
        {R | LU | LD, LD, 1, R},
        {R | LU | LD, R, -1, LD},
        {R | LU | LD, R, -4, LD},
        {R | LU | LD, LU, INT_MAX, LD},  // (1 + INT_MAX) mod 3 = 2, without overflowing
        {R | LU | LD, LU, INT_MIN, LD},  // (1 + INT_MIN) % 3 = -1 -> 2
        // two sides: either way leads to the other one
        {L | RU, L, 1, RU},
        {L | RU, L, -1, RU},
        {L | RU, RU, 1, L},
        // one side: every distance leads back out through it
        {L, L, 0, L},
        {L, L, 1, L},
        {L, L, -7, L},
        // Center in the set is not a member side
        {L | R | C, R, 1, L},
    };
    for (auto c : table)
        EXPECT_EQ(Transitions(c.set).GetNeighbourTransition(c.current, c.dist), c.out)
            << "set " << ToInt(c.set) << " from " << ToInt(c.current) << " by " << c.dist;
}

TEST(Transitions, NeighbourOfAMissingSideFails) {
    const struct { Transition set, current; } table[] = {
        {Bits(0), R},       // empty set
        {Bits(0), C},
        {L | R | C, C},     // Center is never a member
        {L | R, L | R},     // a combination is not one side
        {L | R, LU},        // a side the set lacks
        {L | R, Bits(0)},
    };
    for (auto c : table) {
        try {
            Transitions(c.set).GetNeighbourTransition(c.current, 1);
            ADD_FAILURE() << "no error for set " << ToInt(c.set) << " from " << ToInt(c.current);
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Can't find current transition");
        }
    }
}

TEST(Transitions, NamesRoundTripExactly) {
    for (auto side : {R, RU, LU, L, LD, RD, C}) {
        auto name = TransitionName(side);
        ASSERT_TRUE(name.has_value()) << ToInt(side);
        EXPECT_EQ(ParseTransition(*name), side) << *name;
    }
    EXPECT_EQ(TransitionName(L), "Left");
    EXPECT_FALSE(TransitionName(L | R).has_value());
    EXPECT_FALSE(TransitionName(Bits(0)).has_value());
    EXPECT_FALSE(ParseTransition("left").has_value());
    EXPECT_FALSE(ParseTransition("").has_value());
}
