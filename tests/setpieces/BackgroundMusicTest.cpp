/*
 * Runs scenes with music objects frame by frame and checks which audio source ends up as the
 * background music when scenes change, triggers fire or jingles play. Tests add their scenes
 * first, start one, then load the next at the end of a frame. Many keep a reference to the first
 * source and compare addresses later, which tells music that carried on from a new source playing
 * the same clip. Playback times tell carrying on from starting over.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "setpieces/BackgroundMusicSwitchIfNecessary.h"
#include "setpieces/ChangeMusic.h"
#include "setpieces/MusicFixture.h"

namespace brontovex {
namespace {

class BackgroundMusicTest : public MusicFixture {
protected:
    // A ChangeMusic trigger switching to "audio/boss.ogg" for bodies on the Player layer, a hero
    // and a raptor.
    static constexpr const char* kTriggerAndBodies = R"(
        { "id": "switch", "name": "Switch", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
            { "type": "ChangeMusic", "fields": { "layerMask": ["Player"], "clip": { "asset": "audio/boss.ogg" } } } ] },
        { "id": "hero", "name": "Hero", "layer": "Player", "components": [ { "type": "BoxCollider2D" } ] },
        { "id": "raptor", "name": "Raptor", "layer": "Enemies", "components": [ { "type": "BoxCollider2D" } ] })";

    // Delivers the contact by hand, without moving bodies. The active scene must have been built
    // with kTriggerAndBodies, since the lookups are dereferenced unchecked.
    void Enter(const char* body) {
        engine::Scene& scene = engine.scenes().activeScene();
        // The cast makes name lookup and access checks use Component's declaration instead of
        // ChangeMusic's.
        static_cast<engine::Component&>(*scene.FindById("switch")->GetComponent<ChangeMusic>())
            .OnTriggerEnter2D(*scene.FindById(body)->GetComponent<engine::Collider2D>());
    }
};

TEST_F(BackgroundMusicTest, TheSameClipCarriesOverWithItsPositionAndTheNewObjectNeverStarts) {
    AddMusicScene("One", "audio/theme.ogg");
    // The path is spelled differently but leads to the same file, so it has to count as the same
    // clip.
    AddMusicScene("Two", "audio/./theme.ogg");
    Start("One");
    engine::AudioSource& playing = Music();
    EXPECT_EQ(playing.clip.name(), "audio/theme.ogg");
    EXPECT_TRUE(playing.isPlaying());
    EXPECT_TRUE(playing.loop);
    EXPECT_FLOAT_EQ(playing.volume, 0.3f);
    // With the frame that Start runs, this makes about one second at 1/60 s a frame, enough for a
    // restart to show as a smaller time.
    Frames(59);
    const float position = playing.time();
    ASSERT_GT(position, 0.9f);

    LoadAtEndOfFrame("Two");
    Frames(2);
    EXPECT_EQ(&Music(), &playing) << "the first scene's music goes on";
    EXPECT_GT(Music().time(), position);
    EXPECT_EQ(Count("music"), 1);
    EXPECT_EQ(Count("sources"), 1) << "the new object was removed before it started";
}

TEST_F(BackgroundMusicTest, ADifferentClipReplacesTheOldMusicAtTheEndOfThatFrame) {
    AddMusicScene("One", "audio/theme.ogg");
    AddMusicScene("Three", "audio/cave.ogg");
    Start("One");
    engine::AudioSource& old = Music();
    // Half a second of the old music, so that a time carried over would clearly exceed the 0.05 s
    // allowed below.
    Frames(30);
    LoadAtEndOfFrame("Three");
    Frames(1);
    EXPECT_EQ(Count("music"), 1);
    EXPECT_EQ(Music().clip.name(), "audio/cave.ogg");
    EXPECT_NE(&Music(), &old);
    EXPECT_LT(Music().time(), 0.05f) << "the new music starts from its beginning";
}

TEST_F(BackgroundMusicTest, TwoMusicObjectsWithoutAClipCountAsDifferentSoTheNewerWins) {
    AddMusicScene("One", "");
    AddMusicScene("Two", "");
    Start("One");
    ASSERT_EQ(Count("music"), 1);
    Frames(10);
    LoadAtEndOfFrame("Two");
    Frames(1);
    ASSERT_EQ(Count("music"), 1);
    // With no clip to compare, the object's name shows which scene's music survived.
    EXPECT_EQ(engine.FindObjectOfType<BackgroundMusicSwitchIfNecessary>()->gameObject().name(), "Music Two");
}

TEST_F(BackgroundMusicTest, ChangeMusicIgnoresOtherLayersStaysArmedAndThenSwitchesOnce) {
    AddMusicScene("One", "audio/theme.ogg", kTriggerAndBodies);
    Start("One");
    Enter("raptor");
    EXPECT_EQ(Music().clip.name(), "audio/theme.ogg");
    // The rejected body must not use up the trigger, or the hero's entry below would change
    // nothing.
    EXPECT_FALSE(engine.scenes().activeScene().FindById("switch")->GetComponent<ChangeMusic>()->HasBeenTriggered());
    Enter("hero");
    EXPECT_EQ(Music().clip.name(), "audio/boss.ogg");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(framework::BackgroundMusic::Instance()->SoundClip.name(), "audio/boss.ogg");
    // Another clip is put on first, because a second switch to boss.ogg would otherwise leave no
    // trace.
    Sound().PlayBackgroundMusic("audio/other.ogg");
    Enter("hero");
    EXPECT_EQ(Sound().BackgroundMusic(), "audio/other.ogg") << "spent";
}

TEST_F(BackgroundMusicTest, WithTheMusicOffTheTriggerIsSpentAndTheClipStoredButNothingPlays) {
    AddMusicScene("One", "audio/theme.ogg", kTriggerAndBodies);
    // Loaded without Start, which would also run a frame: the music has to be stopped and switched
    // off before the first frame runs.
    engine.scenes().LoadSceneNow("One");
    Sound().StopBackgroundMusic();
    Sound().Settings.MusicOn = false;
    Frames(1);
    EXPECT_EQ(Sound().BackgroundMusicSource(), nullptr);
    Enter("hero");
    EXPECT_TRUE(engine.scenes().activeScene().FindById("switch")->GetComponent<ChangeMusic>()->HasBeenTriggered());
    EXPECT_EQ(framework::BackgroundMusic::Instance()->SoundClip.name(), "audio/boss.ogg");
    EXPECT_EQ(Sound().BackgroundMusicSource(), nullptr);
    EXPECT_EQ(Count("sources"), 1);
    // Checked on the music object's own source, since Music() fails the test when no background
    // music is set.
    EXPECT_FALSE(framework::BackgroundMusic::Instance()->MusicSource()->isPlaying());
}

TEST_F(BackgroundMusicTest, AScenesStopSilencesTheMusicUntilItIsChangedAgain) {
    AddMusicScene("One", "audio/theme.ogg");
    // The clip matches the first scene's, so the silence comes from the stop object and not from a
    // change of music.
    AddMusicScene("Quiet", "audio/theme.ogg",
                  std::string(R"({ "name": "Silence", "components": [ { "type": "StopBackgroundMusic" } ] },)") + kTriggerAndBodies);
    Start("One");
    engine::AudioSource& playing = Music();
    LoadAtEndOfFrame("Quiet");
    Frames(1);
    EXPECT_EQ(Sound().BackgroundMusicSource(), nullptr);
    EXPECT_FALSE(playing.isPlaying());
    EXPECT_EQ(Count("music"), 1) << "the music object stays";
    // The change must revive the same source with the new clip, not add another.
    Enter("hero");
    EXPECT_EQ(&Music(), &playing);
    EXPECT_EQ(Music().clip.name(), "audio/boss.ogg");
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(BackgroundMusicTest, AJingleStopsTheMusicAndTheNextSceneWithTheSameMusicPlaysItAgainFromTheStart) {
    // The jingle object starts inactive, so nothing happens until the test activates it.
    AddMusicScene("One", "audio/theme.ogg", R"({ "id": "complete", "name": "Complete", "active": false,
        "components": [ { "type": "Jingle", "fields": { "Clip": { "asset": "audio/fanfare.ogg" } } } ] })");
    AddMusicScene("Two", "audio/theme.ogg");
    Start("One");
    engine::AudioSource& playing = Music();
    // About a second of play, so the limit of 0.1 s below can only be met by starting again.
    Frames(60);
    engine.scenes().activeScene().FindById("complete")->SetActive(true);
    EXPECT_EQ(Sound().BackgroundMusicSource(), nullptr);
    EXPECT_FALSE(playing.isPlaying());
    EXPECT_EQ(Sound().Jingle(), "audio/fanfare.ogg");

    LoadAtEndOfFrame("Two");
    Frames(1);
    EXPECT_EQ(&Music(), &playing) << "the first scene's music object plays again";
    EXPECT_TRUE(playing.isPlaying());
    EXPECT_LT(playing.time(), 0.1f);
    EXPECT_EQ(Sound().Jingle(), "") << "the music stops the jingle";
    EXPECT_EQ(Count("music"), 1);
}

TEST_F(BackgroundMusicTest, WithTheMusicOffAJingleOnlyStopsTheMusic) {
    AddMusicScene("One", "audio/theme.ogg", R"({ "id": "gameOver", "name": "GameOver", "active": false,
        "components": [ { "type": "Jingle", "fields": { "Clip": { "asset": "audio/gameover.ogg" } } } ] })");
    Start("One");
    engine::AudioSource& playing = Music();
    // Switched off after the music has started, so there is a source whose stop can be checked.
    Sound().Settings.MusicOn = false;
    engine.scenes().activeScene().FindById("gameOver")->SetActive(true);
    EXPECT_FALSE(playing.isPlaying());
    EXPECT_EQ(Sound().Jingle(), "");
}

TEST_F(BackgroundMusicTest, AClipPathLeadingOutOfTheAssetsIsAFaultOfTheSceneFile) {
    AddScene(
        "Bad",
        R"({ "name": "Music", "components": [ { "type": "BackgroundMusic", "fields": { "SoundClip": { "asset": "../secret.ogg" } } } ] })");
    try {
        engine.scenes().LoadSceneNow("Bad");
        // Reached only if loading didn't throw.
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // Only the field name and the reason are searched for, leaving the rest of the message
        // free to change.
        EXPECT_NE(message.find("SoundClip"), std::string::npos) << message;
        EXPECT_NE(message.find("'../secret.ogg' is not a path under assets/"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace brontovex
