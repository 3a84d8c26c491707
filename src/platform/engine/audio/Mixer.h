#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/audio/ClipSamples.h"

namespace engine {

// One clip sounding during a block: from `position` seconds into the clip, at `volume` (0 to 1),
// wrapping to the start at its end when `loop`, silent past its end otherwise.
struct MixVoice {
    const ClipSamples* clip = nullptr;
    double position = 0.0;
    float volume = 1.f;
    bool loop = false;
};

// Mixes voices into interleaved stereo at kRate. Each clip is resampled from its own rate by
// linear interpolation (mono to both channels) and summed; the same voices give the same samples
// on every machine. The sum is not limited: ToInt16 clips it.
class Mixer {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // Overwrites `out` (an even number of samples: out.size() / 2 frames) with the voices' sum.
    static void Mix(std::span<const MixVoice> voices, std::span<float> out);
    // Samples limited to -1..1 and scaled to 16 bits; `out` as long as `in`.
    static void ToInt16(std::span<const float> in, std::span<std::int16_t> out);

private:
    static void AddVoice(const MixVoice& voice, std::span<float> out);
};

}  // namespace engine
