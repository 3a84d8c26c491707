#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

class SupplementalEnemySpawner;

// Switches a supplemental enemy spawner on initialDelay seconds after the first body on a layer
// of layerMask enters the area; never again in the level.
class TurnOnSupplementalEnemyPooler : public SimpleTrigger {
public:
    static void Reflect(auto& t) {
        SimpleTrigger::Reflect(t);
        t.Field("enemySpawner", &TurnOnSupplementalEnemyPooler::enemySpawner);
        t.Field("initialDelay", &TurnOnSupplementalEnemyPooler::initialDelay);
    }

    // Checks initialDelay (see CheckLevelNumbers).
    void Awake() override;
    void OnValidate() override;

protected:
    // Latch first, then TurnOnSpawner on this component.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Waits initialDelay seconds of game time, then switches the spawner on (none set: a
    // null-reference error when the wait is over).
    engine::Routine TurnOnSpawner();

    engine::Ref<SupplementalEnemySpawner> enemySpawner;
    float initialDelay = 0.f;
};

}  // namespace brontovex
