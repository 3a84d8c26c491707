#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/engine/audio/AudioRecording.h"
#include "platform/engine/audio/Mixer.h"

namespace engine {

class Engine;

// The game's sound: after each frame, mixes what the playing sources of the active objects sound
// over the next stretch of time, from their positions, and hands the samples (interleaved stereo
// at Mixer::kRate) to a sink: a device, a recording, or both.
class AudioOutput {
public:
    using Sink = std::function<void(std::span<const float>)>;

    // Either may be empty or null; `recording` must outlive the output.
    explicit AudioOutput(Sink sink, AudioRecording* recording = nullptr);

    // Mixes `seconds` (0 or more) of sound; fractions of a frame carry over to the next call.
    void Advance(Engine& engine, double seconds);

private:
    Sink sink_;
    AudioRecording* recording_;
    double framesDue_ = 0.0;
    std::vector<MixVoice> voices_;
    std::vector<float> buffer_;
};

}  // namespace engine
