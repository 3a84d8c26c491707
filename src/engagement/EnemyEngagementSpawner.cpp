/*
 * Turns a frame-by-frame timer into a limited run of pooled enemies: Update checks the interval,
 * the allowance and the spawner's own health, then Spawn places an enemy, hooks its death and
 * draws the next interval.
 */
#include "engagement/EnemyEngagementSpawner.h"

#include <algorithm>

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
    framework::Health* enemyHealth = enemy->GetComponent<framework::Health>();
    // References to destroyed healths test false and are dropped, so the list holds only enemies
    // that can still come back from the pool.
    std::erase_if(countedHealths_, [](const engine::Ref<framework::Health>& counted) { return !counted; });
    // A pooled enemy keeps its listener between hand-outs. Adding a second one would make a single
    // death count as 2.
    if (enemyHealth &&
        std::find(countedHealths_.begin(), countedHealths_.end(), engine::Ref<framework::Health>(enemyHealth)) == countedHealths_.end()) {
        enemyHealth->OnDeath.AddListener(*this, [this] { IncrementEnemiesDefeatedCount(); });
        countedHealths_.emplace_back(enemyHealth);
    }
    _lastSpawnTimestamp = engine::Time::time();
    DetermineNextFrequency();
}

}  // namespace brontovex
