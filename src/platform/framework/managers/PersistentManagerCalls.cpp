/*
 * Forwards calls from a scene's controls to the live game or sound manager. The instance is looked
 * up on every call and not stored, so no pointer to a destroyed manager is kept between scenes.
 */
#include "platform/framework/managers/PersistentManagerCalls.h"

#include "platform/engine/core/Ref.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {

void PersistentManagerCalls::UnPause() { engine::Deref(GameManager::Instance()).UnPause(); }

void PersistentManagerCalls::SetMusicVolume(float volume) { engine::Deref(SoundManager::Instance()).SetMusicVolume(volume); }

void PersistentManagerCalls::SetSFXVolume(float volume) { engine::Deref(SoundManager::Instance()).SetSFXVolume(volume); }

void PersistentManagerCalls::SaveSoundSettings() { engine::Deref(SoundManager::Instance()).SaveSoundSettings(); }

}  // namespace framework
