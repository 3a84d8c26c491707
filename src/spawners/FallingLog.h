#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// A pooled log riding its path as a moving platform: each time a spawner hands it out again, it
// sets off along the path once more, even if it had run to the path's end. Its object needs a
// PoolableObject and a MovingPlatform.
class FallingLog : public engine::Behaviour {
public:
    FallingLog() { DeclareNoFrameSteps(); }

    static void Reflect(auto&) {}

    // Listens to the PoolableObject on this object.
    void Start() override;

private:
    void ResetEndReached();
};

}  // namespace brontovex
