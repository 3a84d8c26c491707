/*
 * Revives the enemies under a pooled holder whenever its PoolableObject reports a completed spawn;
 * Start only subscribes.
 */
#include "spawners/EnemyHolderRespawn.h"

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace brontovex {

void EnemyHolderRespawn::Start() {
    auto* poolable = GetComponent<framework::PoolableObject>();
    // Thrown by hand so that the error names the object at fault.
    if (!poolable) throw engine::NullReferenceError(name() + " has no PoolableObject for its EnemyHolderRespawn");
    poolable->OnSpawnComplete.AddListener(*this, [this] { RespawnEnemies(); });
}

void EnemyHolderRespawn::RespawnEnemies() {
    // The list is gathered at each spawn, so enemies added or removed since the last one are
    // accounted for.
    for (framework::Health* health : GetComponentsInChildren<framework::Health>()) health->Revive();
}

}  // namespace brontovex
