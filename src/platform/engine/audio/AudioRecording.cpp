/*
 * Appends mixed blocks to one growing list of samples and dates each change of what is heard by
 * the frames stored so far.
 */
#include "platform/engine/audio/AudioRecording.h"

#include "platform/engine/audio/Mixer.h"

namespace engine {

std::int64_t AudioRecording::frames() const { return static_cast<std::int64_t>(samples_.size() / Mixer::kChannels); }

void AudioRecording::Add(std::vector<Heard> heard, std::span<const float> mixed) {
    const bool first = changes_.empty();
    // Silence at the very start makes no entry. This comes before the samples are appended, so
    // frames() is still the first frame of this block.
    if ((first && !heard.empty()) || (!first && changes_.back().heard != heard)) changes_.push_back({frames(), std::move(heard)});
    samples_.insert(samples_.end(), mixed.begin(), mixed.end());
}

}  // namespace engine
