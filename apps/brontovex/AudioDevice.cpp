#include "AudioDevice.h"

#include <SDL.h>

#include "platform/engine/audio/Mixer.h"

namespace brontovex {

AudioDevice::AudioDevice(std::ostream& err) : err_(err) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Fail("no audio");
        return;
    }
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = engine::Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = engine::Mixer::kChannels;
    want.samples = 1024;
    // SDL converts to the device's own format when it differs.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Fail("no audio device");
        return;
    }
    // SDL opens a device paused, so without this call blocks would pile up unheard.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    Close();
    // Not in Close: with no device, quitting waits for the ALSA hot-plug thread's next wake-up
    // (up to 100 ms), which must not hold up the first frame.
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Queue(std::span<const float> samples) {
    if (!open() || samples.empty()) return;
    constexpr double kBytesPerSecond = static_cast<double>(engine::Mixer::kRate) * engine::Mixer::kChannels * sizeof(float);
    // At 48 kHz stereo a second takes 384000 bytes, so the limit is about 57600. It is compared
    // with what already waits, not counting the new block.
    if (SDL_GetQueuedAudioSize(device_) > static_cast<Uint32>(kMaxQueuedSeconds * kBytesPerSecond)) return;
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes())) != 0) Fail("the audio device failed");
}

// Reads SDL's error text before Close makes further SDL calls.
void AudioDevice::Fail(const std::string& what) {
    err_ << "brontovex: " << what << " (" << SDL_GetError() << "); playing silent\n";
    Close();
}

void AudioDevice::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace brontovex
