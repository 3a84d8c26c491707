#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/core/Singleton.h"
#include "platform/framework/sound/PlayedSound.h"
#include "platform/framework/sound/SoundSettings.h"

namespace framework {

// The game's music and sound-effect settings and its one background music. One instance lives
// across scene loads. It reads its settings back when it wakes and writes them only when asked
// (SaveSoundSettings), as "sound.settings" in its own folder of the save files. A settings file
// that cannot be read, or holds volumes outside 0..1, is moved aside and logged, and the settings
// stay as they are.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    static constexpr std::string_view kSettingsFileName = "sound.settings";
    static constexpr std::string_view kSettingsFolderName = "SoundManager";

    SoundSettings Settings;

    SoundManager() { DeclareNoFrameSteps(); }

    // Registers the instance (a later copy destroys itself), then reads the saved settings.
    void Awake() override;
    void OnValidate() override { CheckSettings(); }

    // With the music on: stops the current background music, makes the source the background
    // music and plays it looped at MusicVolume. With the music off it does nothing.
    void PlayBackgroundMusic(engine::AudioSource& source);
    // The same with the clip (an audio asset path) on the sound manager's own music source.
    void PlayBackgroundMusic(const std::string& clip);
    // Stops the current background music, if any.
    void StopBackgroundMusic();
    // Stops the background music and plays the clip once at MusicVolume on a source of the
    // manager's own: a level's end, a game over. The next background music stops it. With the
    // music off it only stops the background music.
    void PlayJingle(const engine::AudioClip& clip);
    // Stores the volume and applies it at once to the background music. Volumes are numbers
    // from 0 to 1; another is refused (std::invalid_argument) and nothing changes.
    void SetMusicVolume(float volume);
    // Stores the volume; sounds already playing keep theirs.
    void SetSFXVolume(float volume);
    // Writes Settings through the save manager in one step: a failure throws and leaves an
    // earlier file as it was.
    void SaveSoundSettings();
    // With sound effects on, starts the clip once at SfxVolume × volume (0 to 1; another is
    // refused) on one of kEffectVoices sources of the manager's own, taken in turn, so the
    // newest effect cuts the one started longest ago when all are busy. The latest
    // kPlayedSoundsKept effects stay in PlayedSounds().
    void PlaySound(const engine::AudioClip& clip, float volume = 1.f);
    static constexpr std::size_t kPlayedSoundsKept = 64;
    static constexpr std::size_t kEffectVoices = 16;
    const std::deque<PlayedSound>& PlayedSounds() const { return playedSounds_; }

    // The source playing as background music, or nullptr.
    engine::AudioSource* BackgroundMusicSource() const { return backgroundMusic_.get(); }
    // The clip playing as background music, or "".
    std::string BackgroundMusic() const;
    // The clip of the jingle still playing, or "".
    std::string Jingle() const;

    static void Reflect(auto& t) {
        t.Field("Settings", &SoundManager::Settings);
        t.Value("BackgroundMusic", [](const SoundManager& m) { return m.BackgroundMusic(); });
        t.Value("Jingle", [](const SoundManager& m) { return m.Jingle(); });
        t.Method("PlayBackgroundMusic", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlayBackgroundMusic));
        t.Method("StopBackgroundMusic", &SoundManager::StopBackgroundMusic);
        t.Method("SetMusicVolume", &SoundManager::SetMusicVolume);
        t.Method("SetSFXVolume", &SoundManager::SetSFXVolume);
        t.Method("SaveSoundSettings", &SoundManager::SaveSoundSettings);
    }

private:
    // Settings from the level data with a volume outside 0..1 are reported and replaced by the
    // defaults.
    void CheckSettings();
    void LoadSoundSettings();

    engine::Ref<engine::AudioSource> backgroundMusic_;
    // The sources of PlayBackgroundMusic(clip) and of PlayJingle, made on first use.
    engine::Ref<engine::AudioSource> ownMusic_;
    engine::Ref<engine::AudioSource> jingle_;
    std::deque<PlayedSound> playedSounds_;
    std::vector<engine::Ref<engine::AudioSource>> effectVoices_;
    std::size_t nextEffectVoice_ = 0;
};

}  // namespace framework
