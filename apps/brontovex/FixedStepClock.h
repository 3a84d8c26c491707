#pragma once

namespace brontovex {

// Turns real time into whole 60 Hz simulation steps, so that how often frames are presented never
// changes the run. Time beyond a quarter of a second (a stall, a breakpoint) is dropped rather
// than caught up in a burst.
class FixedStepClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kMaxBacklog = 0.25;

    // The steps to run for `seconds` of real time since the last call.
    int Advance(double seconds);
    // Forgets time gathered (after a pause, so that the game does not jump ahead).
    void Reset() { backlog_ = 0.0; }

private:
    double backlog_ = 0.0;
};

}  // namespace brontovex
