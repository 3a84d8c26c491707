#include "platform/engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Positions in the clip are frames in 32.32 fixed point, so that stepping is exact and the same
// everywhere, and a block ends where the next one made from the same position starts.
constexpr int kFractionBits = 32;
constexpr double kOne = 4294967296.0;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;

}  // namespace

void Mixer::Mix(std::span<const MixVoice> voices, std::span<float> out) {
    assert(out.size() % kChannels == 0);
    std::fill(out.begin(), out.end(), 0.f);
    for (const MixVoice& voice : voices) AddVoice(voice, out);
}

namespace {

// Adds `count` frames of the clip from `at` onwards, stepping `step` a frame; every frame read
// and the one after it lie inside the clip.
template <int Channels>
void AddInside(const float* samples, std::uint64_t& at, std::uint64_t step, float volume, float* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, out += 2, at += step) {
        const std::size_t index = static_cast<std::size_t>(at >> kFractionBits) * Channels;
        const float t = static_cast<float>(at & kFractionMask) * static_cast<float>(1.0 / kOne);
        const float l = samples[index] + (samples[index + Channels] - samples[index]) * t;
        if constexpr (Channels == 1) {
            out[0] += volume * l;
            out[1] += volume * l;
        } else {
            const float r = samples[index + 1] + (samples[index + 3] - samples[index + 1]) * t;
            out[0] += volume * l;
            out[1] += volume * r;
        }
    }
}

// One frame between the clip's last frame and what follows it: its first frame when looped,
// silence otherwise.
void AddLast(const ClipSamples& clip, bool loop, std::uint64_t at, float volume, float* out) {
    const auto channels = static_cast<std::size_t>(clip.channels);
    const std::size_t index = static_cast<std::size_t>(at >> kFractionBits) * channels;
    const float t = static_cast<float>(static_cast<double>(at & kFractionMask) / kOne);
    for (std::size_t c = 0; c < 2; ++c) {
        const std::size_t channel = channels == 2 ? c : 0;
        const float here = clip.samples[index + channel];
        const float next = loop ? clip.samples[channel] : 0.f;
        out[c] += volume * (here + (next - here) * t);
    }
}

}  // namespace

void Mixer::AddVoice(const MixVoice& voice, std::span<float> out) {
    assert(voice.clip && voice.clip->frames() > 0);
    assert(voice.clip->channels == 1 || voice.clip->channels == 2);
    assert(voice.clip->rate > 0 && voice.position >= 0.0);
    assert(voice.volume >= 0.f && voice.volume <= 1.f);
    const ClipSamples& clip = *voice.clip;
    const std::uint64_t frames = clip.frames();
    double start = voice.position * clip.rate;
    if (voice.loop) start = std::fmod(start, static_cast<double>(frames));
    if (voice.volume == 0.f || start >= static_cast<double>(frames)) return;

    const std::uint64_t end = frames << kFractionBits;
    // From `last` on, the frame after the one read is past the end.
    const std::uint64_t last = (frames - 1) << kFractionBits;
    const auto step = static_cast<std::uint64_t>(std::llround(static_cast<double>(clip.rate) / kRate * kOne));
    assert(step > 0);
    std::uint64_t at = static_cast<std::uint64_t>(start * kOne);
    const std::size_t count = out.size() / kChannels;
    for (std::size_t i = 0; i < count;) {
        if (at >= end) {
            if (!voice.loop) return;
            at -= end;
        }
        if (at < last) {
            const std::size_t inside = static_cast<std::size_t>(std::min<std::uint64_t>((last - at + step - 1) / step, count - i));
            if (clip.channels == 2) AddInside<2>(clip.samples.data(), at, step, voice.volume, &out[i * kChannels], inside);
            else AddInside<1>(clip.samples.data(), at, step, voice.volume, &out[i * kChannels], inside);
            i += inside;
        } else {
            AddLast(clip, voice.loop, at, voice.volume, &out[i * kChannels]);
            at += step;
            ++i;
        }
    }
}

void Mixer::ToInt16(std::span<const float> in, std::span<std::int16_t> out) {
    assert(in.size() == out.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(std::clamp(in[i], -1.f, 1.f) * 32767.f));
}

}  // namespace engine
