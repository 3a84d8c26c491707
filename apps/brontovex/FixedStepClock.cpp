#include "FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace brontovex {

int FixedStepClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    backlog_ = std::min(backlog_ + seconds, kMaxBacklog);
    int steps = 0;
    while (backlog_ >= kStep) {
        backlog_ -= kStep;
        ++steps;
    }
    return steps;
}

}  // namespace brontovex
