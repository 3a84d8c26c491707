/*
 * Puts the level's clip on one audio source, created on first use, and hands that source to the
 * sound manager, which decides whether it plays. Later calls reuse the same source.
 */
#include "platform/framework/sound/BackgroundMusic.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {

engine::AudioSource& BackgroundMusic::Source() {
    if (!source_) source_ = &gameObject().AddComponent<engine::AudioSource>();
    return *source_;
}

void BackgroundMusic::Start() {
    engine::AudioSource& source = Source();
    source.clip = SoundClip;
    source.loop = true;
    engine::Deref(SoundManager::Instance()).PlayBackgroundMusic(source);
}

void BackgroundMusic::PlayIfSilenced() {
    SoundManager& sound = engine::Deref(SoundManager::Instance());
    // The manager's current source is compared with this one, so a jingle or other music counts as
    // silenced.
    if (source_ && sound.BackgroundMusicSource() == source_.get()) return;
    Start();
}

void BackgroundMusic::ChangeBackgroundMusic(engine::AudioClip clip) {
    SoundClip = clip;
    engine::AudioSource& source = Source();
    source.clip = std::move(clip);
    engine::Deref(SoundManager::Instance()).PlayBackgroundMusic(source);
}

}  // namespace framework
