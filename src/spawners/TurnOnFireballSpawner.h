#pragma once

#include "platform/engine/core/Ref.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

class FireballSpawner;

// Switches one fireball spawner on the first time a body on a layer of layerMask enters the area;
// never again in the level, even if the spawner has been switched off since.
class TurnOnFireballSpawner : public SimpleTrigger {
public:
    static void Reflect(auto& t) {
        SimpleTrigger::Reflect(t);
        t.Field("fireballSpawner", &TurnOnFireballSpawner::fireballSpawner);
    }

protected:
    // Latch first, then the spawner (none set: a null-reference error, the latch stays set).
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<FireballSpawner> fireballSpawner;
};

}  // namespace brontovex
