/*
 * Mixes one block of sound per Advance and delivers it to the sink and the recording. Each call
 * turns seconds into whole frames, gathers the playing sources as voices, asks PositionOf where
 * each begins, and keeps the block's end as that source's cursor for the next call. The cursors
 * are rebuilt every time, so a source left out of one block begins the next from its own time.
 */
#include "platform/engine/audio/AudioOutput.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"

namespace engine {

AudioOutput::AudioOutput(Sink sink, AudioRecording* recording) : sink_(std::move(sink)), recording_(recording) {}

double AudioOutput::PositionOf(const AudioSource& source) const {
    const auto found = cursors_.find(&source);
    // A source that started again (or another one in its place) has not moved on in time.
    if (found == cursors_.end() || !(found->second.clip == source.clip) || source.time() <= found->second.sourceTime)
        return std::max(0.0, static_cast<double>(source.time()));
    // The source's time only shows that it moved on, not how far; the distance comes from the
    // frames mixed.
    return found->second.position;
}

void AudioOutput::Advance(Engine& engine, double seconds) {
    assert(std::isfinite(seconds) && seconds >= 0.0);
    // At 48000 frames a second, 0.01001 s makes 480.48 frames: 480 are mixed now and 0.48 waits
    // for the next call.
    framesDue_ += seconds * Mixer::kRate;
    const double frames = std::floor(framesDue_);
    framesDue_ -= frames;

    voices_.clear();
    std::vector<AudioRecording::Heard> heard;
    std::unordered_map<const AudioSource*, Cursor> cursors;
    for (const AudioSource* source : engine.FindObjectsOfType<AudioSource>()) {
        if (!source->isActiveAndEnabled() || !source->isPlaying()) continue;
        const ClipSamples* samples = source->clip.samples();
        if (!samples) continue;
        // The field is public: code may have set it since the source last checked it.
        const float volume = std::isfinite(source->volume) ? std::clamp(source->volume, 0.f, 1.f) : 0.f;
        const double position = PositionOf(*source);
        voices_.push_back({samples, position, volume, source->loop});
        // Counted in whole frames rather than `seconds`, to match what is really mixed. For a
        // looping source it grows past the clip's length, and the mixer wraps it.
        cursors[source] = {source->clip, source->time(), position + frames / Mixer::kRate};
        if (recording_) heard.push_back({source->clip.name(), volume, source->loop});
    }
    buffer_.resize(static_cast<std::size_t>(frames) * Mixer::kChannels);
    Mixer::Mix(voices_, buffer_);
    // Replaced only after the loop, because PositionOf reads the last block's cursors during it.
    cursors_ = std::move(cursors);
    if (sink_ && !buffer_.empty()) sink_(buffer_);
    if (recording_) recording_->Add(std::move(heard), buffer_);
}

}  // namespace engine
