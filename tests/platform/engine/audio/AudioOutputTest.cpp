/*
 * Runs audio sources through the engine and the output, then checks the samples that come out and
 * the log of what was heard. A frame ticks the engine first and then advances the output by the
 * same time, which yields 800 sample frames at 48000 Hz. The output delivers to a sink and to a
 * recording, and the tests compare the recording with blocks they mix themselves from the clip and
 * the source's position. Error messages are collected by a log sink that stands in for the
 * previous one during each test.
 */
#include "platform/engine/audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

class AudioOutputTest : public testing::Test {
protected:
    AudioOutputTest() {
        // The sink captures this fixture, so the destructor has to put the previous one back
        // before the members it writes to are destroyed.
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~AudioOutputTest() override { Log::SetSink(previousSink_); }

    // Adds a source on an object of its own but does not start it; the tests call Play themselves.
    AudioSource& Source(const std::string& clip, float volume, bool loop) {
        AudioSource& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = AudioClip::Load(clip);
        source.volume = volume;
        source.loop = loop;
        return source;
    }
    // One game frame, then its sound.
    void Frame() {
        // The tick comes first so that the output mixes the state the sources have after this
        // frame.
        engine.Tick(kFrame);
        output.Advance(engine, kFrame);
    }
    // Takes a position in frames and turns it into an index into interleaved samples: frame 2400
    // starts at sample 4800 with two channels. An empty range counts as silent.
    bool Silent(std::int64_t from) const {
        const auto& s = recording.samples();
        return std::all_of(s.begin() + from * Mixer::kChannels, s.end(), [](float v) { return v == 0.f; });
    }

    Engine engine;
    AudioRecording recording;
    std::vector<float> sunk;
    // Declared after the recording and the sink's vector because it refers to both; members are
    // destroyed in reverse order, so it goes first.
    AudioOutput output{[this](std::span<const float> s) { sunk.insert(sunk.end(), s.begin(), s.end()); }, &recording};
    std::vector<std::string> errors;

private:
    Log::Sink previousSink_;
};

TEST_F(AudioOutputTest, RecordsWhatPlaysWhenAndAtWhatVolumeWithTheSamples) {
    AudioSource& tone = Source("audio/tone.wav", 0.5f, true);
    Frame();
    tone.Play();
    Frame();
    // Read before the next frame moves it on: this is where the block just mixed began, and the
    // expected block below starts from it.
    const double position = tone.time();
    tone.SetVolume(0.25f);
    Frame();
    tone.Stop();
    Frame();

    // Four game frames of 800. The source is silent in the first, so the changes fall at 800
    // (start), 1600 (volume) and 2400 (stop).
    ASSERT_EQ(recording.frames(), 4 * 800);
    EXPECT_EQ(sunk, recording.samples());
    const std::vector<AudioRecording::Change> changes = recording.changes();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].frame, 800);
    EXPECT_EQ(changes[0].heard, (std::vector<AudioRecording::Heard>{{"audio/tone.wav", 0.5f, true}}));
    EXPECT_EQ(changes[1].frame, 1600);
    EXPECT_EQ(changes[1].heard, (std::vector<AudioRecording::Heard>{{"audio/tone.wav", 0.25f, true}}));
    EXPECT_EQ(changes[2].frame, 2400);
    EXPECT_TRUE(changes[2].heard.empty());

    // The clip's samples onwards from the source's position after the frame, at its volume.
    const ClipSamples& clip = *tone.clip.samples();
    std::vector<float> expected(std::size_t{2} * 800);
    Mixer::Mix(std::vector<MixVoice>{{&clip, position, 0.5f, true}}, expected);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), recording.samples().begin() + std::ptrdiff_t{2} * 800));
    // Without this, two silent blocks would also compare as equal.
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](float v) { return v != 0.f; }));
    EXPECT_TRUE(
        std::all_of(recording.samples().begin(), recording.samples().begin() + std::ptrdiff_t{2} * 800, [](float v) { return v == 0.f; }));
    EXPECT_TRUE(Silent(2400));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioOutputTest, PlaysOnFromWhereTheLastBlockEndedAndRestartsFromTheStart) {
    AudioSource& tone = Source("audio/tone.wav", 1.f, true);
    tone.Play();
    Frame();
    const double start = tone.time();
    // With the frame above this makes 290 frames, about 4.83 seconds. The tone lasts half a
    // second, so it loops more than nine times and a small drift at each block edge would add up.
    for (int i = 1; i < 290; ++i) Frame();
    // Stop and Play fall between two frames, so the output finds the source playing both times and
    // still has to start the clip again.
    tone.Stop();
    tone.Play();
    Frame();
    const double restart = tone.time();

    const ClipSamples& clip = *tone.clip.samples();
    std::vector<float> expected(std::size_t{2} * 290 * 800);
    Mixer::Mix(std::vector<MixVoice>{{&clip, start, 1.f, true}}, expected);
    std::vector<float> again(std::size_t{2} * 800);
    Mixer::Mix(std::vector<MixVoice>{{&clip, restart, 1.f, true}}, again);
    expected.insert(expected.end(), again.begin(), again.end());
    const std::vector<float>& heard = recording.samples();
    ASSERT_EQ(heard.size(), expected.size());
    // The expected samples come from one long mix and the heard ones from 290 short ones, so
    // rounding may differ slightly.
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], expected[i], 1e-5f) << "sample " << i;
}

TEST_F(AudioOutputTest, StoppedDisabledAndInactiveSourcesAreSilent) {
    AudioSource& stopped = Source("audio/tone.wav", 1.f, true);
    AudioSource& disabled = Source("audio/tone.wav", 1.f, true);
    AudioSource& inactive = Source("audio/jump.wav", 1.f, true);
    stopped.Play();
    disabled.Play();
    inactive.Play();
    // All three were started first, so their silence comes from the stop, the disabled component
    // and the inactive object. No frame runs in between, hence no change is recorded.
    stopped.Stop();
    disabled.set_enabled(false);
    inactive.gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(recording.changes().empty());
    EXPECT_EQ(recording.frames(), 800);
    EXPECT_TRUE(Silent(0));
}

TEST_F(AudioOutputTest, AClipWithoutItsFileIsReportedOnceAndSilent) {
    Source("audio/never-made.wav", 1.f, true).Play();
    Frame();
    // The second frame meets the same missing clip again and must not add another error.
    Frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("audio clip 'audio/never-made.wav' is silent: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("cannot be read"), std::string::npos) << errors[0];
    EXPECT_TRUE(Silent(0));
}

TEST_F(AudioOutputTest, CarriesFractionsOfAFrameOver) {
    for (int i = 0; i < 3; ++i) output.Advance(engine, 1.0 / 7);
    EXPECT_EQ(recording.frames(), 3 * 48000 / 7);
}

}  // namespace
}  // namespace engine
