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
    const auto step = static_cast<std::uint64_t>(std::llround(static_cast<double>(clip.rate) / kRate * kOne));
    std::uint64_t at = static_cast<std::uint64_t>(start * kOne);
    const float* samples = clip.samples.data();
    const float volume = voice.volume;
    const bool stereo = clip.channels == 2;
    for (std::size_t i = 0; i < out.size(); i += kChannels) {
        if (at >= end) {
            if (!voice.loop) return;
            at -= end;
        }
        const std::uint64_t index = at >> kFractionBits;
        const float t = static_cast<float>(static_cast<double>(at & kFractionMask) / kOne);
        // Past the last frame the sound goes on from the first frame when looped, from silence otherwise.
        const std::uint64_t next = index + 1 < frames ? index + 1 : (voice.loop ? 0 : frames);
        if (stereo) {
            const float l0 = samples[2 * index], r0 = samples[2 * index + 1];
            const float l1 = next < frames ? samples[2 * next] : 0.f, r1 = next < frames ? samples[2 * next + 1] : 0.f;
            out[i] += volume * (l0 + (l1 - l0) * t);
            out[i + 1] += volume * (r0 + (r1 - r0) * t);
        } else {
            const float s0 = samples[index];
            const float s1 = next < frames ? samples[next] : 0.f;
            const float s = volume * (s0 + (s1 - s0) * t);
            out[i] += s;
            out[i + 1] += s;
        }
        at += step;
    }
}

void Mixer::ToInt16(std::span<const float> in, std::span<std::int16_t> out) {
    assert(in.size() == out.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(in[i], -1.f, 1.f) * 32767.f));
}

}  // namespace engine
