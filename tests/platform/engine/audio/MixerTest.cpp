/*
 * Feeds small hand-made clips to the mixer and compares the output with values worked out by hand.
 * Mix takes voices, each a pointer to a clip with a position in seconds, a volume and a loop flag,
 * and fills an interleaved stereo buffer whose length sets how much is mixed. The table covers
 * mono clips through one helper that also checks that both channels agree; the separate tests
 * cover stereo, summing, block edges and conversion to 16 bits.
 */
#include "platform/engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

ClipSamples Mono(int rate, std::vector<float> samples) { return {rate, 1, std::move(samples)}; }

// The left channel of `frames` mixed frames (mono clips sound the same on both).
std::vector<float> Left(const std::vector<MixVoice>& voices, std::size_t frames) {
    // Filled with 99 so that any sample Mix leaves unwritten shows up; silence has to be written
    // as zeros.
    std::vector<float> out(frames * Mixer::kChannels, 99.f);
    Mixer::Mix(voices, out);
    std::vector<float> left;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        EXPECT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
        left.push_back(out[i]);
    }
    return left;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Stops here on a difference in length, since the loop indexes both vectors.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "frame " << i;
}

// One row of the table. The length of `expected` also decides how many frames are mixed, so
// trailing zeros ask for silence after the clip.
struct MixCase {
    const char* name;
    ClipSamples clip;
    double position;
    float volume;
    bool loop;
    std::vector<float> expected;
};

class MixerCases : public testing::TestWithParam<MixCase> {};

TEST_P(MixerCases, GiveTheExpectedSamples) {
    const MixCase& c = GetParam();
    ExpectNear(Left({{&c.clip, c.position, c.volume, c.loop}}, c.expected.size()), c.expected);
}

// In FromLoopedPosition, frame 7 of a 3-frame clip wraps to frame 1, so 0.2 comes first. In
// BetweenFrames an output frame is 8000 / 48000 = 1/6 of a clip frame: position 0.5 gives 0.3, and
// position 0.667 gives 0.4. In LoopWrapResampled the 0.6 after 1 lies halfway between the last
// sample and the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerCases,
    testing::Values(
        // At the output rate every frame is the clip's, scaled; past the end, silence.
        MixCase{"Volume", Mono(48000, {0.5f, -0.5f, 1.f}), 0.0, 0.5f, false, {0.25f, -0.25f, 0.5f, 0.f, 0.f}},
        MixCase{"Silent", Mono(48000, {0.5f, -0.5f}), 0.0, 0.f, true, {0.f, 0.f, 0.f}},
        // Half the output rate: every other frame lies between two of the clip's; the last one
        // fades to silence when not looped.
        MixCase{"HalfRate", Mono(24000, {0.f, 1.f, -1.f}), 0.0, 1.f, false, {0.f, 0.5f, 1.f, 0.f, -1.f, -0.5f, 0.f, 0.f}},
        MixCase{"DoubleRate", Mono(96000, {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}), 0.0, 1.f, false, {0.f, 0.2f, 0.4f, 0.f}},
        // Looped, the end goes on into the start, across the wrap too.
        MixCase{"LoopWrap", Mono(48000, {0.1f, 0.2f, 0.3f}), 0.0, 1.f, true, {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}},
        MixCase{"LoopWrapResampled", Mono(24000, {0.2f, 1.f}), 0.0, 1.f, true, {0.2f, 0.6f, 1.f, 0.6f, 0.2f, 0.6f}},
        // The position is seconds into the clip; a looped clip's position wraps around its length.
        MixCase{"FromPosition", Mono(48000, {0.1f, 0.2f, 0.3f, 0.4f}), 2.0 / 48000, 1.f, false, {0.3f, 0.4f, 0.f}},
        MixCase{"FromLoopedPosition", Mono(48000, {0.1f, 0.2f, 0.3f}), 7.0 / 48000, 1.f, true, {0.2f, 0.3f, 0.1f}},
        MixCase{"PastTheEnd", Mono(48000, {0.1f, 0.2f}), 1.0, 1.f, false, {0.f, 0.f}},
        MixCase{"BetweenFrames", Mono(8000, {0.f, 0.6f}), 0.5 / 8000, 1.f, false, {0.3f, 0.4f}}),
    [](const testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

TEST(Mixer, KeepsStereoChannelsApartAndSumsVoices) {
    const ClipSamples stereo{48000, 2, {0.1f, -0.1f, 0.2f, -0.2f}};
    const ClipSamples mono = Mono(48000, {0.5f, 0.5f});
    std::vector<float> out(4);
    // The mono voice adds 0.5 * 0.5 = 0.25 to both channels, so the first frame is 0.1 + 0.25 =
    // 0.35 and -0.1 + 0.25 = 0.15.
    Mixer::Mix(std::vector<MixVoice>{{&stereo, 0.0, 1.f, false}, {&mono, 0.0, 0.5f, false}}, out);
    ExpectNear(out, {0.35f, 0.15f, 0.45f, 0.05f});
}

TEST(Mixer, WrapsALoopedStereoClipChannelByChannel) {
    const ClipSamples stereo{24000, 2, {0.2f, -0.2f, 1.f, -1.f}};
    std::vector<float> out(10);
    // At half the output rate the fourth frame lies between the clip's last frame and its first:
    // 0.6 on the left from 1 and 0.2, -0.6 on the right from -1 and -0.2. Blending neighbouring
    // samples instead of frames would mix the channels.
    Mixer::Mix(std::vector<MixVoice>{{&stereo, 0.0, 1.f, true}}, out);
    ExpectNear(out, {0.2f, -0.2f, 0.6f, -0.6f, 1.f, -1.f, 0.6f, -0.6f, 0.2f, -0.2f});
}

TEST(Mixer, TwoBlocksFromTheLaterPositionEqualOneBlock) {
    std::vector<float> tone;
    tone.reserve(700);
    for (int i = 0; i < 700; ++i) tone.push_back(static_cast<float>(i % 50) / 50.f);
    const ClipSamples clip = Mono(22050, tone);
    std::vector<float> whole(std::size_t{2} * 1600), first(std::size_t{2} * 800), second(std::size_t{2} * 800);
    // Position 0.1 is clip frame 2205, which wraps to 105 in a clip of 700. The 1600 output frames
    // cover 735 clip frames, so the loop's seam is crossed as well.
    Mixer::Mix(std::vector<MixVoice>{{&clip, 0.1, 0.8f, true}}, whole);
    Mixer::Mix(std::vector<MixVoice>{{&clip, 0.1, 0.8f, true}}, first);
    // The second block starts later by the exact length of the first, 800 output frames in
    // seconds.
    Mixer::Mix(std::vector<MixVoice>{{&clip, 0.1 + 800.0 / Mixer::kRate, 0.8f, true}}, second);
    first.insert(first.end(), second.begin(), second.end());
    ExpectNear(first, whole);
}

TEST(Mixer, ToInt16ClipsTheSum) {
    const std::vector<float> in{-2.f, -1.f, -0.5f, 0.f, 0.5f, 1.f, 3.f};
    std::vector<std::int16_t> out(in.size());
    Mixer::ToInt16(in, out);
    // Values are limited to -1 to 1 and scaled by 32767, so -2 gives -32767 and not -32768. A half
    // gives 16383.5, which becomes 16384.
    EXPECT_EQ(out, (std::vector<std::int16_t>{-32767, -32767, -16384, 0, 16384, 32767, 32767}));
}

}  // namespace
}  // namespace engine
