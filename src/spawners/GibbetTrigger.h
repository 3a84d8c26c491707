#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Layers.h"

namespace brontovex {

class GibbetTrap;

// The trigger area that sets a gibbet off: the first time a body on one of the layers of
// layerMask enters, the rock of `gibbet` drops. A respawn does not re-arm it, so a gibbet falls
// once a level.
class GibbetTrigger : public engine::Behaviour {
public:
    GibbetTrigger() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("gibbet", &GibbetTrigger::gibbet);
        t.Field("layerMask", &GibbetTrigger::layerMask);
        t.Value("hasDropped", &GibbetTrigger::hasDropped);
    }

protected:
    // Without a gibbet to drop, logs an error naming this trigger and stays armed.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<GibbetTrap> gibbet;
    engine::LayerMask layerMask;
    bool hasDropped = false;
};

}  // namespace brontovex
