/*
 * Turns the first matching contact into a delayed switch-on. The latch is set at the contact, not
 * after the wait, so bodies entering during the delay start no second routine.
 */
#include "spawners/TurnOnSupplementalEnemyPooler.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "spawners/LevelNumbers.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace brontovex {

void TurnOnSupplementalEnemyPooler::Awake() { CheckLevelNumbers(*this, {{"initialDelay", initialDelay, 0.0, kMaxLevelSeconds}}); }

// An edited initialDelay goes through the same check against 0 and kMaxLevelSeconds.
void TurnOnSupplementalEnemyPooler::OnValidate() { Awake(); }

void TurnOnSupplementalEnemyPooler::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasBeenTriggered || !layerMask.Contains(other.gameObject().layer())) return;
    hasBeenTriggered = true;
    StartCoroutine(TurnOnSpawner());
}

engine::Routine TurnOnSupplementalEnemyPooler::TurnOnSpawner() {
    co_await engine::WaitForSeconds{initialDelay};
    enemySpawner->SetSpawnerStatus(true);
}

}  // namespace brontovex
