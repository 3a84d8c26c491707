#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What a run's sound output produced, for headless runs and tests: every change of what is heard
// (which clips, at what volume) at the output frame where it happened, and every mixed sample
// (interleaved stereo at Mixer::kRate).
class AudioRecording {
public:
    struct Heard {
        std::string clip;
        float volume = 1.f;
        bool loop = false;
        bool operator==(const Heard&) const = default;
    };
    struct Change {
        std::int64_t frame = 0;
        std::vector<Heard> heard;
    };

    // One mixed block and what was heard in it; a change is kept only when that differs from
    // the previous block's.
    void Add(std::vector<Heard> heard, std::span<const float> mixed);

    const std::vector<Change>& changes() const { return changes_; }
    const std::vector<float>& samples() const { return samples_; }
    std::int64_t frames() const;

private:
    std::vector<Change> changes_;
    std::vector<float> samples_;
};

}  // namespace engine
