/*
 * Ties a Health's death event to a spawner's off switch: Start subscribes, and the callback does
 * the switching.
 */
#include "setpieces/BossTRex.h"

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/health/Health.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace brontovex {

void BossTRex::Start() {
    framework::Health& health = engine::Deref(GetComponent<framework::Health>());
    health.OnDeath.AddListener(*this, [this] { StopEnemySpawner(); });
}

void BossTRex::StopEnemySpawner() {
    // The reference is read when the death is reported, not in Start, so a missing spawner goes
    // unnoticed until then.
    SupplementalEnemySpawner* spawner = supplementalEnemySpawner.get();
    if (!spawner) {
        engine::Log::Error(name() + " no enemy spawner attached");
        return;
    }
    spawner->SetSpawnerStatus(false);
}

}  // namespace brontovex
