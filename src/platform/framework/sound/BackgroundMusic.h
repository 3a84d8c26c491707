#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/core/Singleton.h"

namespace framework {

// The level's music: a single instance that survives scene loads and, when it starts, plays
// SoundClip looped through the SoundManager as the background music.
class BackgroundMusic : public PersistentSingleton<BackgroundMusic> {
public:
    // Editor field: the music of this object (may be empty).
    engine::AudioClip SoundClip;
    // State: the game time when this object woke.
    float InitializationTime = 0.f;

    static void Reflect(auto& t) {
        t.Field("SoundClip", &BackgroundMusic::SoundClip);
        t.Value("InitializationTime", &BackgroundMusic::InitializationTime);
        t.Method("ChangeBackgroundMusic", &BackgroundMusic::ChangeBackgroundMusic);
    }

    BackgroundMusic() { DeclareNoFrameSteps(); }

    // Creates the music source with SoundClip, looped, and has the SoundManager play it.
    void Start() override;
    // SoundClip becomes the clip, which goes on the music source; the SoundManager plays that
    // source as the background music (nothing plays while the music is switched off).
    void ChangeBackgroundMusic(engine::AudioClip clip);
    // Plays SoundClip again as the background music when something else (a jingle, a
    // StopBackgroundMusic) has silenced it since; while it plays, nothing changes.
    void PlayIfSilenced();

    engine::AudioSource* MusicSource() const { return source_.get(); }

private:
    engine::AudioSource& Source();

    engine::Ref<engine::AudioSource> source_;
};

}  // namespace framework
