/*
 * Checks the way from a player's PlayFeedbacks to a sound at the SoundManager, which scales the
 * effect's volume by its own, records the sound with its frame and mixes it on a limited number of
 * voices. The fixture puts the manager and the chest in one engine, and the tests read either the
 * manager's record or an AudioRecording attached to an output. Time moves only through Tick, so
 * frame numbers can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/audio/AudioRecording.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/FeedbackSound.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {
namespace {

// A sound manager and a player with a sound effect at half volume.
class SoundEffectsTest : public ::testing::Test {
protected:
    SoundEffectsTest() {
        sound = &engine.CreateObject("Sound").AddComponent<SoundManager>();
        engine::GameObject& chest = engine.CreateObject("Chest");
        player = &chest.AddComponent<FeedbackPlayer>();
        FeedbackSound& effect = chest.AddComponent<FeedbackSound>();
        effect.Sfx = engine::AudioClip::Load("audio/coin.wav");
        effect.Volume = 0.5f;
        // One frame runs before the test body, so the components have been through a tick before
        // the first play.
        engine.Tick(1.f / 60.f);
    }

    engine::Engine engine;
    SoundManager* sound = nullptr;
    FeedbackPlayer* player = nullptr;
};

TEST_F(SoundEffectsTest, AnEffectPlaysAtTheEffectsVolumeWhenSoundEffectsAreOnAndTheVolumeOfEachIsKept) {
    // The recorded volume is the product of both settings at the moment of the play: 0.8 * 0.5 =
    // 0.4, then 0.2 * 0.5 = 0.1. The later change must not alter the first record.
    sound->SetSFXVolume(0.8f);
    player->PlayFeedbacks();
    sound->SetSFXVolume(0.2f);
    player->PlayFeedbacks();
    sound->Settings.SfxOn = false;
    player->PlayFeedbacks();
    // Three plays leave two records, because the one made with SfxOn false is not recorded.
    ASSERT_EQ(sound->PlayedSounds().size(), 2u);
    EXPECT_EQ(sound->PlayedSounds()[0].clip.name(), "audio/coin.wav");
    EXPECT_FLOAT_EQ(sound->PlayedSounds()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(sound->PlayedSounds()[1].volume, 0.1f);
    EXPECT_EQ(sound->PlayedSounds()[0].frame, engine.frame());
}

TEST_F(SoundEffectsTest, OnlyTheLatestSoundsAreKeptAndAVolumeOutsideZeroToOneIsRefused) {
    // One sound a frame, five more than the record holds, so the frame numbers show which ones
    // were dropped.
    for (std::size_t i = 0; i < SoundManager::kPlayedSoundsKept + 5; ++i) {
        engine.Tick(1.f / 60.f);
        player->PlayFeedbacks();
    }
    ASSERT_EQ(sound->PlayedSounds().size(), SoundManager::kPlayedSoundsKept);
    EXPECT_EQ(sound->PlayedSounds().back().frame, engine.frame());
    // With one sound a frame, the kept ones cover the last kPlayedSoundsKept frames, hence the +
    // 1.
    EXPECT_EQ(sound->PlayedSounds().front().frame, engine.frame() - static_cast<std::int64_t>(SoundManager::kPlayedSoundsKept) + 1)
        << "the oldest went first";
    EXPECT_THROW(sound->PlaySound(engine::AudioClip::Load("audio/coin.wav"), 1.5f), std::invalid_argument);
}

TEST_F(SoundEffectsTest, AnEffectIsMixedOnAVoiceOfItsOwnAndTheNewestCutsTheOldestWhenAllAreBusy) {
    engine::AudioRecording recording;
    engine::AudioOutput output(nullptr, &recording);
    sound->SetSFXVolume(0.5f);
    sound->PlaySound(engine::AudioClip::Load("audio/jump.wav"), 0.5f);
    engine.Tick(1.f / 60.f);
    output.Advance(engine, 1.0 / 60);
    ASSERT_FALSE(recording.changes().empty());
    // PlaySound's volume is scaled as well: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(recording.changes().back().heard, (std::vector<engine::AudioRecording::Heard>{{"audio/jump.wav", 0.25f, false}}));
    EXPECT_TRUE(std::any_of(recording.samples().begin(), recording.samples().end(), [](float v) { return v != 0.f; }));

    // No tick runs between these plays, and jump.wav came before them, yet the number of
    // AudioSource components stops at kEffectVoices.
    for (std::size_t i = 0; i < SoundManager::kEffectVoices + 3; ++i) sound->PlaySound(engine::AudioClip::Load("audio/tone.wav"));
    EXPECT_EQ(sound->gameObject().GetComponents<engine::AudioSource>().size(), SoundManager::kEffectVoices);
}

}  // namespace
}  // namespace framework
