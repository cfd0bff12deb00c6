/*
 * Checks the three route calculators that the factory makes, each of which measures how far a
 * tile's rotation c is from its starting rotation s. The results are compared first with a small
 * table written by hand, then, for all 36 pairs of rotations, with a brute-force count that shares
 * no code with the calculators. The last test pins down what the factory returns for known and
 * unknown kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Game/BaseRouteCalculator.h"
#include "Game/ForwardRouteCalculator.h"
#include "Game/RouteCalculatorFactory.h"
#include "Game/TripleRouteCalculator.h"

using Orvik::Game::RouteCalculationType;
using Orvik::Game::RouteCalculatorFactory;

namespace {

// Dereferences the factory's result directly, so it may be given only kinds the factory knows; for
// others the pointer is null.
int Measure(RouteCalculationType type, int s, int c) {
    return RouteCalculatorFactory::CreateRouteCalculator(type)->Calculate(s, c);
}

// What the measure stands for: the fewest single rotations, either way round,
// from c to a rotation that looks like s. A kind that repeats every `period`
// steps looks the same at s, s + period, ...
int FewestStepsBack(int s, int c, int period) {
    // Starts above any possible result, since two rotations out of six are at most 3 steps apart.
    int best = 6;
    for (int look = s; look < s + 6; look += period) {
        // Adding 6 before the second remainder is needed because % keeps the sign in C++. For s=0,
        // c=2, period 3: look 0 gives d=4, so 2 steps the other way; look 3 gives d=1; the result
        // is 1.
        const int d = std::abs(((look - c) % 6 + 6) % 6);
        best = std::min({best, d, 6 - d});
    }
    return best;
}

}  // namespace

TEST(RouteCalculators, AuthoredTable) {
    struct Case {
        int s, c, standard, forward, triple;
    };
    // The row 0, 3 tells the kinds apart: half a turn is 3 steps by default, none for a look that
    // repeats every 3, and 1 for one that repeats every 2.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {0, 2, 2, 1, 0}, {0, 3, 3, 0, 1},
        {0, 5, 1, 1, 1}, {4, 1, 3, 0, 1}, {5, 0, 1, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "s=" << k.s << " c=" << k.c);
        EXPECT_EQ(Measure(RouteCalculationType::Default, k.s, k.c), k.standard);
        EXPECT_EQ(Measure(RouteCalculationType::Forward, k.s, k.c), k.forward);
        EXPECT_EQ(Measure(RouteCalculationType::Triple, k.s, k.c), k.triple);
    }
}

TEST(RouteCalculators, EveryPairCountsTheStepsBackToTheStartingLook) {
    for (int s = 0; s < 6; ++s) {
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << "s=" << s << " c=" << c);
            // A period of 6 means no repeat within a full turn, so this is the plain shortest way
            // round.
            EXPECT_EQ(Measure(RouteCalculationType::Default, s, c), FewestStepsBack(s, c, 6));
            EXPECT_EQ(Measure(RouteCalculationType::Forward, s, c), FewestStepsBack(s, c, 3));
            EXPECT_EQ(Measure(RouteCalculationType::Triple, s, c), FewestStepsBack(s, c, 2));
        }
    }
}

TEST(RouteCalculators, FactoryMakesEachKindAndNothingForUnknownValues) {
    EXPECT_NE(dynamic_cast<const Orvik::Game::ForwardRouteCalculator*>(
                  RouteCalculatorFactory::CreateRouteCalculator(RouteCalculationType::Forward).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<const Orvik::Game::TripleRouteCalculator*>(
                  RouteCalculatorFactory::CreateRouteCalculator(RouteCalculationType::Triple).get()),
              nullptr);
    EXPECT_NE(RouteCalculatorFactory::CreateRouteCalculator(RouteCalculationType::Default), nullptr);
    // Values below, just above and far above the known kinds must give a null pointer, not an
    // exception or a fallback calculator.
    for (int value : {-1, 3, 100})
        EXPECT_EQ(RouteCalculatorFactory::CreateRouteCalculator(static_cast<RouteCalculationType>(value)), nullptr)
            << value;
}
