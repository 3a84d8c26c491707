#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "FixedStepClock.h"

namespace brontovex {
namespace {

struct PresentRate {
    const char* name;
    double interval;
    // Each interval varies by up to this share of itself (a real display's jitter).
    double jitter;
};

class FixedStepClockRateTest : public ::testing::TestWithParam<PresentRate> {};

// However often frames are presented, after any call the game has run exactly the whole steps that
// fit in the real time so far: never a step ahead, never one behind.
TEST_P(FixedStepClockRateTest, RunsTheWholeStepsOfTheTimePassedAtAnyPresentRate) {
    const PresentRate rate = GetParam();
    std::mt19937 random(11);
    std::uniform_real_distribution<double> spread(-rate.jitter, rate.jitter);
    FixedStepClock clock;
    double elapsed = 0.0;
    long steps = 0;
    while (elapsed < 20.0) {
        const double seconds = rate.interval * (1.0 + spread(random));
        elapsed += seconds;
        steps += clock.Advance(seconds);
        // The margin only absorbs the rounding of the sums, far below a step.
        ASSERT_EQ(steps, static_cast<long>(std::floor(elapsed / FixedStepClock::kStep + 1e-6))) << "after " << elapsed << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FixedStepClockRateTest,
                         ::testing::Values(PresentRate{"at30Hz", 1.0 / 30.0, 0.0}, PresentRate{"at60Hz", 1.0 / 60.0, 0.0},
                                           PresentRate{"atNtsc59_94Hz", 1.0 / 59.94, 0.0}, PresentRate{"at144Hz", 1.0 / 144.0, 0.0},
                                           PresentRate{"at240Hz", 1.0 / 240.0, 0.0}, PresentRate{"jittery60Hz", 1.0 / 60.0, 0.5},
                                           PresentRate{"unvsynced", 0.0004, 0.9}, PresentRate{"slow12Hz", 1.0 / 12.0, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedStepClockTest, DropsTheTimeOfALongStallInsteadOfCatchingUp) {
    FixedStepClock clock;
    EXPECT_EQ(clock.Advance(5.0), static_cast<int>(FixedStepClock::kMaxBacklog / FixedStepClock::kStep + 1e-9));
    // What was dropped stays dropped: the next frame runs one step, not a burst.
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep), 1);
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep * 0.5), 0);
}

TEST(FixedStepClockTest, ResetForgetsTheTimeGathered) {
    FixedStepClock clock;
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep * 0.9), 0);
    clock.Reset();
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep * 0.5), 0);
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep * 0.6), 1);
}

TEST(FixedStepClockTest, TimeThatIsNoTimeRunsNothingAndLeavesTheBacklog) {
    FixedStepClock clock;
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep * 0.5), 0);
    for (const double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(clock.Advance(bad), 0) << bad;
    EXPECT_EQ(clock.Advance(FixedStepClock::kStep * 0.6), 1);
}

}  // namespace
}  // namespace brontovex
