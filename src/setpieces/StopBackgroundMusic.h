#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// Silences the background music when its scene starts; the music object stays, and a later
// change of music plays again.
class StopBackgroundMusic : public engine::Behaviour {
public:
    static void Reflect(auto&) {}

    StopBackgroundMusic() { DeclareNoFrameSteps(); }

    void Start() override;
};

}  // namespace brontovex
