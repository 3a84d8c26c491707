/*
 * Renders a parsed score to samples by adding every note into one buffer of doubles and converting
 * that buffer at the end. For each frame of a note, slide and vibrato set the frequency, the wave
 * or noise value is low-passed, and volume and envelope scale it. Notes share only the buffer and
 * the running noise seed; phase and filter start afresh with each. Clipping can be judged only
 * once all tracks are in.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "AssetSourceError.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Numerical Recipes' 32-bit generator: the same sequence everywhere.
struct NoiseGenerator {
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits give 0..2^24 - 1; dividing by 2^23 and taking 1 away puts the value in
        // -1 up to just below 1.
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// One cycle of the wave at phase 0..1. The sine is two parabolas, which needs no library call.
double Wave(SoundScore::Wave wave, double phase, double duty) {
    switch (wave) {
        case SoundScore::Wave::Square:
            return phase < duty ? 1.0 : -1.0;
        case SoundScore::Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case SoundScore::Wave::Saw:
            return 2.0 * phase - 1.0;
        case SoundScore::Wave::Sine:
            // Each half is a parabola that peaks in its middle: at phase 0.25, 16 * 0.25 * 0.25 =
            // 1, and at 0.75 it is -1.
            return phase < 0.5 ? 16.0 * phase * (0.5 - phase) : -16.0 * (phase - 0.5) * (1.0 - phase);
        case SoundScore::Wave::Noise:
            break;
    }
    assert(false && "noise is drawn by the caller");
    return 0.0;
}

// Loudness 0..1 at `t` seconds into a note held for `held` seconds. A zero attack or decay fails
// its `<` test, so neither is ever divided by. With attack 0.1, decay 0.2 and sustain 0.5, the
// level at 0.2 s is 1 - 0.5 * 0.1 / 0.2 = 0.75.
double Envelope(const SoundScore::Instrument& instrument, double t, double held) {
    auto level = [&](double at) {
        if (at < instrument.attack) return at / instrument.attack;
        const double sinceAttack = at - instrument.attack;
        if (sinceAttack < instrument.decay) return 1.0 - (1.0 - instrument.sustain) * sinceAttack / instrument.decay;
        return instrument.sustain;
    };
    if (t < held) return level(t);
    if (instrument.release <= 0.0) return 0.0;
    // The fade starts from the level reached when the note ended, so a note let go during its
    // attack doesn't jump to the sustain level.
    return std::max(0.0, level(held) * (1.0 - (t - held) / instrument.release));
}

double TriangleLfo(double phase) { return 1.0 - 4.0 * std::abs(phase - 0.5); }

}  // namespace

std::vector<std::int16_t> Synthesiser::Render(const SoundScore& score, const std::string& where) {
    const long long total = score.frames();
    assert(total > 0 && "a parsed score has a length");
    std::vector<double> mix(static_cast<std::size_t>(total), 0.0);
    const double rate = score.rate;
    std::uint32_t seed = 0x2545F491u;
    for (const SoundScore::Track& track : score.tracks) {
        // Used without a test for end(): SoundScore::Parse accepts a track only if its instrument
        // exists.
        const SoundScore::Instrument& instrument = score.instruments.find(track.instrument)->second;
        // One-pole low-pass: each frame moves this share of the way to the new value. 1000 Hz at
        // 22050 frames a second gives about 0.25; 1.0 means no filter.
        const double smoothing = instrument.lowpass > 0.0 ? 1.0 - std::exp(-kTwoPi * instrument.lowpass / rate) : 1.0;
        for (const SoundScore::Note& note : track.notes) {
            // Each note gets its own seed, so repeated noise notes differ. The seed depends on the
            // note's place in the score: a note added early changes the noise of those after it.
            NoiseGenerator noise{seed += 0x9E3779B9u};
            const long long first = std::llround(note.start * rate);
            const long long held = std::llround(note.duration * rate);
            const long long length = held + std::llround(instrument.release * rate);
            // MIDI note 69 is A4 at 440 Hz, and 12 semitones double the frequency.
            const double pitch = 440.0 * std::exp2((note.midi - 69) / 12.0);
            double phase = 0.0, vibratoPhase = 0.0, noiseValue = noise.Next(), filtered = 0.0;
            for (long long k = 0; k < length; ++k) {
                long long at = first + k;
                if (at >= total) {
                    if (!score.loops) break;
                    // In a loop the tail of a note is added to the start of the sound, as often as
                    // it takes if the note is longer than the loop.
                    at %= total;
                }
                const double t = static_cast<double>(k) / rate;
                // Runs from 0 to 1 while the note is held and stays at 1 through the release, so
                // the slide stops there. The max avoids dividing by zero when a note rounds to no
                // frames.
                const double progress = static_cast<double>(std::min(k, held)) / static_cast<double>(std::max(held, 1LL));
                const double semitones = instrument.slide * progress + instrument.vibrato * TriangleLfo(vibratoPhase);
                const double frequency = pitch * std::exp2(semitones / 12.0);
                const double value =
                    instrument.wave == SoundScore::Wave::Noise ? noiseValue : Wave(instrument.wave, phase, instrument.duty);
                filtered += smoothing * (value - filtered);
                mix[static_cast<std::size_t>(at)] += filtered * instrument.volume * Envelope(instrument, t, note.duration);
                phase += frequency / rate;
                if (phase >= 1.0) {
                    // floor also copes with a frequency above the frame rate, where one step
                    // passes more than a whole cycle. Noise takes a new value only here, which is
                    // how it follows the pitch.
                    phase -= std::floor(phase);
                    noiseValue = noise.Next();
                }
                vibratoPhase += instrument.vibratoRate / rate;
                vibratoPhase -= std::floor(vibratoPhase);
            }
        }
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Checked before the conversion, so the scaled value stays within -32767..32767 and fits
        // in 16 bits.
        if (std::abs(mix[i]) > 1.0)
            throw AssetSourceError(where + ": the tracks together reach " + std::to_string(std::abs(mix[i])) + " of full scale at " +
                                   std::to_string(static_cast<double>(i) / rate) + " s and would clip; lower their volumes");
        samples.push_back(static_cast<std::int16_t>(std::lround(mix[i] * 32767.0)));
    }
    return samples;
}
