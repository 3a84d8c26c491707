#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace framework {

// A short piece of music for a screen: each time its object becomes active, the SoundManager
// stops the background music and plays Clip once (SoundManager::PlayJingle).
class Jingle : public engine::Behaviour {
public:
    engine::AudioClip Clip;

    static void Reflect(auto& t) { t.Field("Clip", &Jingle::Clip); }

    Jingle() { DeclareNoFrameSteps(); }

    // A scene without a SoundManager is logged and stays silent.
    void OnEnable() override;
};

}  // namespace framework
