/*
 * Passes volume changes and saving on to the shared sound manager, keeping no state of its own.
 */
#include "setpieces/SoundManagerModifier.h"

#include "platform/engine/core/Ref.h"
#include "platform/framework/sound/SoundManager.h"

namespace brontovex {

namespace {

// Looked up anew for each call, so no stale pointer is held.
framework::SoundManager& Sound() { return engine::Deref(framework::SoundManager::Instance()); }

}  // namespace

void SoundManagerModifier::SetMusicVolume(float newVolume) { Sound().SetMusicVolume(newVolume); }

void SoundManagerModifier::SetSFXVolume(float newVolume) { Sound().SetSFXVolume(newVolume); }

void SoundManagerModifier::SaveSoundSettings() { Sound().SaveSoundSettings(); }

}  // namespace brontovex
