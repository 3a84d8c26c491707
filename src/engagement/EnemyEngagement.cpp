#include "engagement/EnemyEngagement.h"

#include "engagement/EnemyEngagementSpawner.h"
#include "engagement/EngagementBounds.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

void EnemyEngagement::Start() {
    for (const auto& enemy : enemies)
        if (framework::Health* health = enemy.get()) health->gameObject().SetActive(false);
}

void EnemyEngagement::StartEnemyEngagement() {
    bounds = GetComponent<EngagementBounds>();
    if (EngagementBounds* arena = bounds.get()) {
        arena->StopOneWayLevelManager();
        arena->PreventMovingPastFight();
    } else {
        engine::Log::Error("[EnemyEngagement.StartEnemyEngagement] no bounds set to start enemy engagement");
    }

    spawners.clear();
    for (EnemyEngagementSpawner* spawner : GetComponentsInChildren<EnemyEngagementSpawner>()) spawners.emplace_back(spawner);
    for (const auto& spawner : spawners) spawner->set_StartSpawning(true);

    // An enemy that no longer exists is skipped, as when the level starts: failing here would
    // leave the arena locked by a fight that never runs.
    for (const auto& enemy : enemies) {
        framework::Health* health = enemy.get();
        if (!health) continue;
        health->gameObject().SetActive(true);
        health->OnDeath.AddListener(*this, [this] { DecrementEnemiesRemainingCount(); });
        ++enemiesRemaining;
    }
    currentStatus = EngagementStatus::Running;
}

void EnemyEngagement::Update() {
    if (currentStatus != EngagementStatus::Running) return;
    // A spawner destroyed during the fight spawns nothing more: it is finished.
    for (const auto& spawner : spawners)
        if (EnemyEngagementSpawner* live = spawner.get(); live && !live->AllEnemiesDefeated()) return;
    if (enemiesRemaining <= 0) EndEnemyEngagement();
}

void EnemyEngagement::EndEnemyEngagement() {
    currentStatus = EngagementStatus::Stopped;
    if (EngagementBounds* arena = bounds.get()) {
        arena->EnableMovingPastFight();
        arena->StartOneWayLevelManager();
    }
}

}  // namespace brontovex
