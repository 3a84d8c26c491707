// Mixing 32 playing sources into 48 kHz stereo, as the game does it: one block of 800 frames a
// game frame (1/60 s), each source from its position then. The clips are resampled from five
// rates, mono and stereo, most of them looped so that they wrap within the second, all at
// different volumes. One iteration is one second of sound, so its time is the share of real time
// the mixing costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/audio/Mixer.h"

namespace {

constexpr int kSources = 32;
constexpr int kBlockFrames = engine::Mixer::kRate / 60;

engine::ClipSamples Clip(int rate, int channels, double seconds, double hz) {
    engine::ClipSamples clip{rate, channels, {}};
    const auto frames = static_cast<std::size_t>(rate * seconds);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            clip.samples.push_back(
                static_cast<float>(0.5 * std::sin(2.0 * 3.14159265358979 * hz * (static_cast<double>(i) / rate + c * 0.001))));
    return clip;
}

void BM_Mix32Sources(benchmark::State& state) {
    const int rates[] = {11025, 22050, 32000, 44100, 48000};
    std::vector<engine::ClipSamples> clips;
    std::vector<engine::MixVoice> voices;
    for (int i = 0; i < kSources; ++i) {
        const bool loop = i % 4 != 0;
        // Looped clips are short, so that they wrap several times a second; the others outlast it.
        clips.push_back(Clip(rates[i % 5], 1 + i % 2, loop ? 0.2 + 0.01 * i : 1.5, 220.0 + 20.0 * i));
    }
    voices.reserve(kSources);
    for (int i = 0; i < kSources; ++i)
        voices.push_back({&clips[static_cast<std::size_t>(i)], 0.0, 0.2f + 0.025f * static_cast<float>(i), i % 4 != 0});
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * engine::Mixer::kChannels);
    for (auto _ : state) {
        for (int b = 0; b < 60; ++b) {
            for (engine::MixVoice& voice : voices) voice.position = static_cast<double>(b) * kBlockFrames / engine::Mixer::kRate;
            engine::Mixer::Mix(voices, block);
            benchmark::DoNotOptimize(block.data());
            benchmark::ClobberMemory();
        }
    }
    state.counters["sources"] = kSources;
    state.SetItemsProcessed(state.iterations() * engine::Mixer::kRate);
}
BENCHMARK(BM_Mix32Sources)->Unit(benchmark::kMillisecond);

}  // namespace
