#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/PixelText.h"

namespace brontovex {

// The last second of frame times, drawn in the bottom-left corner of the frame: one column a
// frame, the simulation's time (green) with the drawing's (blue) stacked on it, a red line at the
// 60 Hz budget, and the second's averages written above.
class FrameTimeGraph {
public:
    static constexpr std::size_t kFrames = 60;
    // Graph pixels per millisecond: the budget line is 33 pixels up.
    static constexpr int kPixelsPerMillisecond = 2;
    static constexpr int kHeight = 48;

    void Add(double simulationSeconds, double renderSeconds);
    void Draw(engine::Image& frame, engine::PixelText& text) const;

    std::size_t count() const { return count_; }

private:
    struct Sample {
        double simulation = 0.0;
        double render = 0.0;
    };
    std::array<Sample, kFrames> samples_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

}  // namespace brontovex
