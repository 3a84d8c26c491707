#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/physics/Layers.h"

namespace brontovex {

// A one-shot latch on a trigger area: set when a body on one of the layers of layerMask enters.
// Only a caller writing HasBeenTriggered clears it; a respawn does not.
class SimpleTrigger : public engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("layerMask", &SimpleTrigger::layerMask);
        t.Value("hasBeenTriggered", &SimpleTrigger::hasBeenTriggered);
    }

    SimpleTrigger() { DeclareNoFrameSteps(); }

    bool HasBeenTriggered() const { return hasBeenTriggered; }
    void HasBeenTriggered(bool value) { hasBeenTriggered = value; }

protected:
    // Sets the latch when the entering object's layer is in layerMask. Derived triggers replace
    // it whole, with their own test of the entering body.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::LayerMask layerMask;
    bool hasBeenTriggered = false;
};

}  // namespace brontovex
