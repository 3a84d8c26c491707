#include "platform/framework/sound/SoundManager.h"

namespace framework {

void SoundManager::PlayBackgroundMusic(const std::string& clip) {
    if (!Settings.MusicOn) return;
    StopBackgroundMusic();
    backgroundMusic_ = clip;
}

void SoundManager::StopBackgroundMusic() { backgroundMusic_.clear(); }

void SoundManager::SetMusicVolume(float volume) { Settings.MusicVolume = volume; }

void SoundManager::SetSFXVolume(float volume) { Settings.SfxVolume = volume; }

}  // namespace framework
