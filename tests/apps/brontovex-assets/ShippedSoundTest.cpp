/*
 * Checks the built sound files against a table of clips and their lengths. One test loads the
 * listed clips through the engine and checks their rate, channels, length and loudness. The other
 * walks the .sound sources on disk and fails for one that the table lacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Application.h"

namespace {

using engine::Application;

// The clips that scenes and prefabs play; the README lists the same.
const struct {
    const char* clip;
    // The music loops are written as bars * beats * 60 / tempo: 8 bars of 4 beats at 150 a minute
    // last 12.8 s.
    double seconds;
} kShippedSounds[] = {
    {"audio/jump.wav", 0.18},
    {"audio/hit.wav", 0.25},
    {"audio/star.wav", 0.5},
    {"audio/fireball.wav", 0.6},
    {"audio/roar.wav", 1.4},
    {"audio/explosion.wav", 1.0},
    {"audio/level.wav", 8 * 4 * 60.0 / 132},
    {"audio/boss.wav", 8 * 4 * 60.0 / 150},
    {"audio/stomp.wav", 0.7},
    {"audio/death.wav", 1.1},
    {"audio/checkpoint.wav", 0.6},
    {"audio/click.wav", 0.06},
    {"audio/levelcomplete.wav", 3.2},
    {"audio/gameover.wav", 3.0},
    {"audio/tone.wav", 0.5},
};

TEST(ShippedSoundTest, EverySoundTheBuildMadePlaysThroughTheEngineAtItsLength) {
    for (const auto& shipped : kShippedSounds) {
        SCOPED_TRACE(shipped.clip);
        const engine::ClipSamples* samples = engine::AudioClip::Load(shipped.clip).samples();
        ASSERT_NE(samples, nullptr);
        EXPECT_EQ(samples->rate, 22050);
        EXPECT_EQ(samples->channels, 1);
        // Rounded to the nearest frame, since a loop need not fill a whole number: the level music
        // at 132 beats a minute comes to 320727.27 frames and is 320727 long.
        EXPECT_EQ(samples->frames(), static_cast<std::size_t>(std::llround(shipped.seconds * 22050)));
        // The largest distance from zero on either side, so a wave that swings mostly below zero
        // counts too.
        float peak = 0.f;
        for (const float s : samples->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.25f) << "too quiet to hear";
    }
}

TEST(ShippedSoundTest, EverySoundSourceIsListed) {
    std::set<std::string> listed;
    // The bare name, "jump" for "audio/jump.wav", is what a clip shares with its source
    // "jump.sound".
    for (const auto& shipped : kShippedSounds) listed.insert(std::filesystem::path(shipped.clip).stem().string());
    for (const auto& entry : std::filesystem::directory_iterator(Application::assetsRoot() / "audio")) {
        if (entry.path().extension() != ".sound") continue;
        EXPECT_TRUE(listed.contains(entry.path().stem().string())) << entry.path() << ": add it to the table above and to the README";
    }
}

}  // namespace
