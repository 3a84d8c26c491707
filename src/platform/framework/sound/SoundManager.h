#pragma once

#include <string>

#include "platform/framework/core/Singleton.h"
#include "platform/framework/sound/SoundSettings.h"

namespace framework {

// The game's music and sound-effect settings and its one background music. One instance lives
// across scene loads.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    SoundSettings Settings;

    SoundManager() { DeclareNoFrameSteps(); }

    // With the music on: the clip (an audio asset path) replaces the current background music and
    // plays looped at MusicVolume. With the music off it does nothing.
    void PlayBackgroundMusic(const std::string& clip);
    // Stops the current background music, if any.
    void StopBackgroundMusic();
    // Stores the volume and applies it at once to the background music.
    void SetMusicVolume(float volume);
    // Stores the volume; sounds already playing keep theirs.
    void SetSFXVolume(float volume);

    // The clip playing as background music, or empty.
    const std::string& BackgroundMusic() const { return backgroundMusic_; }

    static void Reflect(auto& t) {
        t.Field("Settings", &SoundManager::Settings);
        t.Value("BackgroundMusic", [](const SoundManager& m) { return m.BackgroundMusic(); });
        t.Method("PlayBackgroundMusic", &SoundManager::PlayBackgroundMusic);
        t.Method("StopBackgroundMusic", &SoundManager::StopBackgroundMusic);
        t.Method("SetMusicVolume", &SoundManager::SetMusicVolume);
        t.Method("SetSFXVolume", &SoundManager::SetSFXVolume);
    }

private:
    std::string backgroundMusic_;
};

}  // namespace framework
