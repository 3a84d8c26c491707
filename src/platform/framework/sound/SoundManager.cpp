/*
 * Keeps the sound settings and routes music, jingles and effects to audio sources. Background
 * music and a jingle exclude each other: starting either stops the other, and backgroundMusic_
 * tracks the source that counts as current. Effects run independently on a rotating set of voices.
 * Volumes are checked before they are stored, and settings reach the disk only through
 * SaveSoundSettings.
 */
#include "platform/framework/sound/SoundManager.h"

#include <stdexcept>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/save/CorruptSaveFile.h"
#include "platform/framework/save/SaveLoadManager.h"

namespace framework {

namespace {

void RequireVolume(const char* step, float volume) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(volume >= 0.f && volume <= 1.f))
        throw std::invalid_argument(std::string("SoundManager.") + step + ": the volume must be a number from 0 to 1, not " +
                                    std::to_string(volume));
}

}  // namespace

void SoundManager::Awake() {
    if (!InitializeSingleton()) return;
    // Checked before loading, because a missing or refused save file leaves these settings in use.
    CheckSettings();
    LoadSoundSettings();
}

void SoundManager::CheckSettings() {
    const std::string fault = Settings.Fault();
    if (fault.empty()) return;
    engine::Log::Error(name() + ": SoundManager.Settings." + fault + "; the default settings are used");
    Settings = SoundSettings{};
}

void SoundManager::LoadSoundSettings() {
    static constexpr const char* kLogPrefix = "[SoundManager.LoadSoundSettings] ";
    std::optional<SoundSettings> saved;
    try {
        saved = SaveLoadManager::LoadAs<SoundSettings>(kSettingsFileName, kSettingsFolderName);
    } catch (const SaveFileError& e) {
        CorruptSaveFile::HandleAndLog(kLogPrefix, e);
        return;
    }
    if (!saved) return;
    // A file can be readable and still hold unusable values, so the record is checked before it
    // replaces Settings.
    if (const std::string fault = saved->Fault(); !fault.empty()) {
        CorruptSaveFile::MoveAsideAndLog(kLogPrefix, SaveLoadManager::SaveFilePath(kSettingsFileName, kSettingsFolderName), fault);
        return;
    }
    Settings = *saved;
}

void SoundManager::PlayBackgroundMusic(engine::AudioSource& source) {
    // Returning here leaves the current music and any jingle untouched.
    if (!Settings.MusicOn) return;
    // Must come before the assignment below, since it clears backgroundMusic_. Passing the source
    // that is already current stops it and plays it again.
    StopBackgroundMusic();
    if (engine::AudioSource* jingle = jingle_.get()) jingle->Stop();
    backgroundMusic_ = &source;
    source.loop = true;
    source.volume = Settings.MusicVolume;
    source.Play();
}

void SoundManager::PlayBackgroundMusic(const std::string& clip) {
    if (!Settings.MusicOn) return;
    // A source of its own: the first one on this object may be an effect voice or the jingle's.
    if (!ownMusic_) ownMusic_ = &gameObject().AddComponent<engine::AudioSource>();
    // Stopped first, so that a clip change never leaves the old one playing on this source.
    StopBackgroundMusic();
    ownMusic_->clip = clip.empty() ? engine::AudioClip() : engine::AudioClip::Load(clip);
    PlayBackgroundMusic(*ownMusic_);
}

void SoundManager::StopBackgroundMusic() {
    if (engine::AudioSource* playing = backgroundMusic_.get()) playing->Stop();
    backgroundMusic_ = nullptr;
}

void SoundManager::PlayJingle(const engine::AudioClip& clip) {
    // Done before the checks, so an empty clip also silences the background music.
    StopBackgroundMusic();
    if (!Settings.MusicOn || clip.empty()) return;
    if (!jingle_) jingle_ = &gameObject().AddComponent<engine::AudioSource>();
    jingle_->clip = clip;
    jingle_->loop = false;
    jingle_->volume = Settings.MusicVolume;
    jingle_->Play();
}

void SoundManager::SetMusicVolume(float volume) {
    RequireVolume("SetMusicVolume", volume);
    Settings.MusicVolume = volume;
    if (engine::AudioSource* playing = backgroundMusic_.get()) playing->volume = volume;
    if (engine::AudioSource* jingle = jingle_.get()) jingle->volume = volume;
}

void SoundManager::SetSFXVolume(float volume) {
    RequireVolume("SetSFXVolume", volume);
    Settings.SfxVolume = volume;
}

void SoundManager::SaveSoundSettings() { SaveLoadManager::Save(Settings, kSettingsFileName, kSettingsFolderName); }

void SoundManager::PlaySound(const engine::AudioClip& clip, float volume) {
    RequireVolume("PlaySound", volume);
    if (!Settings.SfxOn || clip.empty()) return;
    // The recorded volume is the effective one: SfxVolume 0.5 with volume 0.5 is kept as 0.25.
    playedSounds_.push_back({engine::Engine::Current().frame(), clip, Settings.SfxVolume * volume});
    if (playedSounds_.size() > kPlayedSoundsKept) playedSounds_.pop_front();

    // The pool grows by one voice per effect until it holds 16. The second effect finds size 2 and
    // index 1, the new voice; the seventeenth finds index 0 again and reuses the first.
    if (effectVoices_.size() < kEffectVoices) effectVoices_.emplace_back(gameObject().AddComponent<engine::AudioSource>());
    engine::Ref<engine::AudioSource>& voice = effectVoices_[nextEffectVoice_ % effectVoices_.size()];
    // A voice something else destroyed is made again.
    if (!voice) voice = gameObject().AddComponent<engine::AudioSource>();
    nextEffectVoice_ = (nextEffectVoice_ + 1) % kEffectVoices;
    voice->clip = clip;
    voice->loop = false;
    voice->SetVolume(Settings.SfxVolume * volume);
    voice->Play();
}

std::string SoundManager::Jingle() const {
    const engine::AudioSource* jingle = jingle_.get();
    // The source outlives its clip, so isPlaying tells a running jingle from a finished one.
    return jingle && jingle->isPlaying() ? jingle->clip.name() : std::string();
}

std::string SoundManager::BackgroundMusic() const {
    const engine::AudioSource* playing = backgroundMusic_.get();
    return playing ? playing->clip.name() : std::string();
}

}  // namespace framework
