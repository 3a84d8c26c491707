#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace brontovex {

class SupplementalEnemySpawner;

// Sits on the T-Rex boss: each time the Health on the boss's object reports a death, the
// supplemental enemy waves stop.
class BossTRex : public engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("supplementalEnemySpawner", &BossTRex::supplementalEnemySpawner); }

    BossTRex() { DeclareNoFrameSteps(); }

    // Adds StopEnemySpawner to the death list of the Health on this object (none: a
    // null-reference error, and the waves never stop).
    void Start() override;

private:
    // Switches the spawner off; without one, logs "<object> no enemy spawner attached".
    void StopEnemySpawner();

    engine::Ref<SupplementalEnemySpawner> supplementalEnemySpawner;
};

}  // namespace brontovex
