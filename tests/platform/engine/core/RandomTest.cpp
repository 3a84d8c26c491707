/*
 * Checks the ranges and the repeatability of RandomSource. Integer ranges leave out the upper
 * bound, float ranges are allowed to reach it, and equal bounds return that bound. Fixed seeds
 * make each run draw the same numbers, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(0, 2));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
    }
}

TEST(RandomTest, EqualBoundsGiveTheLowerOne) {
    RandomSource random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    RandomSource random(3);
    // The extremes start beyond the opposite ends of the range, so the first draw replaces both.
    float low = 10.f, high = -10.f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(1.f, 2.f);
        ASSERT_GE(v, 1.f);
        ASSERT_LE(v, 2.f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 1.001f);
    EXPECT_GT(high, 1.999f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    // One difference in a hundred draws is enough, since two seeds may agree on a single value by
    // chance.
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
