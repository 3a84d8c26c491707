#include "FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace brontovex {

int FixedStepClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    backlog_ = std::min(backlog_ + seconds, kMaxBacklog);
    // Sums of frame times fall a rounding error short of whole steps (twelve frames at 144 Hz are
    // exactly five steps); within this much, the step is due.
    constexpr double kRounding = 1e-9;
    int steps = 0;
    while (backlog_ >= kStep - kRounding) {
        backlog_ = std::max(0.0, backlog_ - kStep);
        ++steps;
    }
    return steps;
}

}  // namespace brontovex
