/*
 * Pins clamping for integer and float ranges: outside values become the nearest bound, inside ones
 * stay unchanged.
 */
#include <gtest/gtest.h>

#include "Utils/Types/MinMaxFloat.h"
#include "Utils/Types/MinMaxInt.h"

using Orvik::Utils::Types::MinMaxFloat;
using Orvik::Utils::Types::MinMaxInt;

TEST(MinMax, ClampBelowInsideAbove) {
    const MinMaxInt range(2, 5);
    const struct { int in, out; } cases[] = {{1, 2}, {2, 2}, {4, 4}, {5, 5}, {9, 5}};
    // Streaming the input shows which case failed, as all share this assertion.
    for (auto c : cases) EXPECT_EQ(range.Clamp(c.in), c.out) << c.in;

    const MinMaxFloat copy(MinMaxFloat(-1.0f, 1.0f));
    EXPECT_FLOAT_EQ(copy.Min(), -1.0f);
    EXPECT_FLOAT_EQ(copy.Clamp(3.5f), 1.0f);
    EXPECT_FLOAT_EQ(copy.Clamp(-0.25f), -0.25f);
}
