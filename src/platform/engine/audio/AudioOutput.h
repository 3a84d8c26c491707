#pragma once

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/AudioClip.h"

#include "platform/engine/audio/AudioRecording.h"
#include "platform/engine/audio/Mixer.h"

namespace engine {

class AudioSource;
class Engine;

// The game's sound: after each frame, mixes what the playing sources of the active objects sound
// over the next stretch of time, from their positions, and hands the samples (interleaved stereo
// at Mixer::kRate) to a sink: a device, a recording, or both. A source that plays on from one block
// to the next goes on exactly where its last block ended: its own position, a float summed frame
// by frame, drifts by whole samples within minutes, which would click at every block.
class AudioOutput {
public:
    using Sink = std::function<void(std::span<const float>)>;

    // Either may be empty or null; `recording` must outlive the output.
    explicit AudioOutput(Sink sink, AudioRecording* recording = nullptr);

    // Mixes `seconds` (0 or more) of sound; fractions of a frame carry over to the next call.
    void Advance(Engine& engine, double seconds);

private:
    struct Cursor {
        AudioClip clip;
        float sourceTime = 0.f;
        double position = 0.0;
    };
    double PositionOf(const AudioSource& source) const;

    Sink sink_;
    AudioRecording* recording_;
    double framesDue_ = 0.0;
    // The sources of the last block and where that block ended for each.
    std::unordered_map<const AudioSource*, Cursor> cursors_;
    std::vector<MixVoice> voices_;
    std::vector<float> buffer_;
};

}  // namespace engine
