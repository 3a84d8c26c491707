#pragma once

#include "platform/engine/core/Component.h"

namespace framework {

// What a scene's buttons and sliders call on the managers that live across scenes (the game
// manager, the sound manager). A scene that brings its own copy of such a manager loses that
// copy while it loads whenever an earlier scene's manager lives on, so a binding to the copy's
// object would reach nothing; a binding to this component reaches the live manager (made if
// there is none yet).
class PersistentManagerCalls : public engine::Behaviour {
public:
    PersistentManagerCalls() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Method("UnPause", &PersistentManagerCalls::UnPause);
        t.Method("SetMusicVolume", &PersistentManagerCalls::SetMusicVolume);
        t.Method("SetSFXVolume", &PersistentManagerCalls::SetSFXVolume);
        t.Method("SaveSoundSettings", &PersistentManagerCalls::SaveSoundSettings);
    }

    void UnPause();
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SaveSoundSettings();
};

}  // namespace framework
