#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// The operations the options screen's volume sliders and save control are bound to; each one
// forwards to the SoundManager. Volume changes apply at once and are written only by
// SaveSoundSettings.
class SoundManagerModifier : public engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Method("SetMusicVolume", &SoundManagerModifier::SetMusicVolume);
        t.Method("SetSFXVolume", &SoundManagerModifier::SetSFXVolume);
        t.Method("SaveSoundSettings", &SoundManagerModifier::SaveSoundSettings);
    }

    SoundManagerModifier() { DeclareNoFrameSteps(); }

    virtual void SetMusicVolume(float newVolume);
    virtual void SetSFXVolume(float newVolume);
    virtual void SaveSoundSettings();
};

}  // namespace brontovex
