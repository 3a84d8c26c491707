/*
 * Keeps a source's playing flag and clock, which others read to produce the sound. The clock
 * neither wraps nor stops at the clip's end, so a source counts as playing until Stop is called.
 */
#include "platform/engine/audio/AudioSource.h"

#include <stdexcept>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace engine {

namespace {

// NaN fails both comparisons, so it is refused like a number out of range.
bool IsVolume(float value) { return value >= 0.f && value <= 1.f; }

}  // namespace

// Mends the field in place, where SetVolume throws and leaves the old volume.
void AudioSource::CheckVolume() {
    if (IsVolume(volume)) return;
    Log::Error(name() + ": AudioSource.volume must be a number from 0 to 1, not " + std::to_string(volume) + "; 1 is used");
    volume = 1.f;
}

void AudioSource::Update() {
    if (isPlaying_) time_ += Time::unscaledDeltaTime();
}

void AudioSource::Play() {
    isPlaying_ = true;
    time_ = 0.f;
}

void AudioSource::Stop() {
    isPlaying_ = false;
    time_ = 0.f;
}

void AudioSource::SetVolume(float value) {
    if (!IsVolume(value)) throw std::invalid_argument("an audio volume must be a number from 0 to 1, not " + std::to_string(value));
    volume = value;
}

}  // namespace engine
