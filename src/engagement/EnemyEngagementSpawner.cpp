/*
 * Releases a limited number of pooled enemies and counts their deaths. Update decides when an
 * attempt is due and charges it to the allowance; Spawn hands the enemy out, hooks its death and
 * restarts the interval.
 */
#include "engagement/EnemyEngagementSpawner.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

void EnemyEngagementSpawner::Initialization() {
    health = GetComponent<framework::Health>();
    framework::TimedSpawner::Initialization();
}

void EnemyEngagementSpawner::Update() {
    const bool due = engine::Time::time() - _lastSpawnTimestamp > _nextFrequency;
    // With enemiesCount at 4, attempts are made while curEnemiesSpawned is 0 to 3.
    if (!due || !startSpawning || curEnemiesSpawned >= enemiesCount) return;
    if (const framework::Health* own = health.get(); own && own->CurrentHealth < 1) return;
    Spawn();
    ++curEnemiesSpawned;
}

void EnemyEngagementSpawner::Spawn() {
    engine::GameObject* enemy = TakePooledObject();
    if (!enemy) return;
    const engine::GameObject* location = spawnLocation.get();
    HandOut(*enemy, location ? location->transform().position() : transform().position());
    if (framework::Health* enemyHealth = enemy->GetComponent<framework::Health>())
        enemyHealth->OnDeath.AddListener(*this, [this] { IncrementEnemiesDefeatedCount(); });
    // Update measures the next interval from this moment.
    _lastSpawnTimestamp = engine::Time::time();
    DetermineNextFrequency();
}

}  // namespace brontovex
