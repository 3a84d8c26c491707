#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A clip's decoded sound: `channels` (1 or 2) interleaved samples from -1 to 1 per frame, `rate`
// frames a second, at least one frame.
struct ClipSamples {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

}  // namespace engine
