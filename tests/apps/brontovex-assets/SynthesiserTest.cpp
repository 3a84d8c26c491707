/*
 * Renders short scores to 16-bit samples and measures the sound instead of comparing it with
 * stored output. Pitch is judged by counting cycles, loudness by peaks, and noise by comparing
 * renders with each other. The scores give no rate, so they run at 22050 samples a second, and the
 * sample counts in the tests rest on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "AssetSourceError.h"
#include "SoundScore.h"
#include "Synthesiser.h"

namespace {

// Both steps take the name, since a fault can come from reading the score or from mixing it.
std::vector<std::int16_t> Render(const std::string& text) {
    return Synthesiser::Render(SoundScore::Parse(text, "test.sound"), "test.sound");
}

// A simple wave rises through zero once a cycle, so the count over a stretch is its pitch times
// its seconds. The first sample has nothing before it, and a cycle can be cut at either end, so
// callers allow for being off by one or two.
int RisingZeroCrossings(const std::vector<std::int16_t>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

TEST(SynthesiserTest, ANotePlaysAtItsPitchForTheWholeLength) {
    const auto samples = Render("seconds 0.5\ninstrument s wave sine volume 0.5\ntrack t s 0.5\nnotes t A4\n");
    ASSERT_EQ(samples.size(), 11025u);
    EXPECT_NEAR(RisingZeroCrossings(samples), 220, 1);  // 440 Hz for half a second
    // Volume 0.5 of the largest 16-bit value, 32767, is about 16383.
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 16383, 2);
}

// A3 is 220 Hz, which gives 110 cycles in half a second. Noise is left out, as it has no pitch to
// count.
TEST(SynthesiserTest, EveryWavePlaysTheNotesPitch) {
    for (const char* wave : {"square", "triangle", "saw", "sine"}) {
        SCOPED_TRACE(wave);
        const auto samples = Render(std::string("seconds 0.5\ninstrument s wave ") + wave + " volume 0.5\ntrack t s 0.5\nnotes t A3\n");
        EXPECT_NEAR(RisingZeroCrossings(samples), 110, 1);
    }
}

TEST(SynthesiserTest, ASlideMovesThePitchOverTheNote) {
    const auto samples = Render("seconds 1\ninstrument s wave square slide 12 volume 0.5\ntrack t s 1\nnotes t A3\n");
    // 2205 samples are a tenth of a second, short enough for the pitch to be nearly steady: 220 Hz
    // gives 22 cycles. The slide of 12 semitones reaches the octave only at the very end, so the
    // last tenth stays a little under 44.
    const std::vector<std::int16_t> first(samples.begin(), samples.begin() + 2205), last(samples.end() - 2205, samples.end());
    EXPECT_NEAR(RisingZeroCrossings(first), 22, 2);  // 220 Hz at the start
    EXPECT_NEAR(RisingZeroCrossings(last), 43, 2);   // close to 440 Hz at the end
}

TEST(SynthesiserTest, ANoteRingingPastTheEndOfALoopSoundsAgainFromItsStart) {
    // Four steps of a quarter second each: a beat at 240 a minute.
    const std::string instrument = "instrument s wave square volume 0.5 release 0.2\n", notes = "notes t . . . C4\n";
    // The note sounds from 0.75 s to 1 s and its release of 0.2 s runs on to 1.2 s. In the loop
    // that tail lands on the first 0.2 s, where the track itself has only rests.
    const auto loop = Render("tempo 240\nbars 1\n" + instrument + "track t s 1\n" + notes);
    const auto effect = Render("seconds 1\n" + instrument + "track t s 0.25\n" + notes);
    ASSERT_EQ(loop.size(), effect.size());
    // The peak of the samples in [from, to), whichever side of zero it is on.
    auto loud = [](const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        return peak;
    };
    EXPECT_GT(loud(loop, 0, 2205), 4000);  // the release comes round to the start
    EXPECT_EQ(loud(effect, 0, 2205), 0);   // a sound effect's is cut at its end
}

TEST(SynthesiserTest, NoiseIsTheSameOnEveryRender) {
    const std::string text = "seconds 0.2\ninstrument n wave noise volume 0.5\ntrack t n 0.1\nnotes t C8 C8\n";
    const auto samples = Render(text);
    EXPECT_EQ(samples, Render(text));
    // Each note draws its own values: the second does not repeat the first.
    EXPECT_FALSE(std::equal(samples.begin(), samples.begin() + 2205, samples.begin() + 2205));
}

// Two square waves of volume 0.6 with the same pitch and start peak together, at 1.2. That is
// above full scale, and the mix is refused, not clamped.
TEST(SynthesiserTest, AMixThatWouldClipIsAnErrorNamingTheFile) {
    try {
        (void)Render("seconds 0.1\ninstrument s wave square volume 0.6\ntrack a s 0.1\ntrack b s 0.1\nnotes a C4\nnotes b C4\n");
        ADD_FAILURE() << "no error";
    } catch (const AssetSourceError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("test.sound: the tracks together reach 1.2"));
    }
}

}  // namespace
