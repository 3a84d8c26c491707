/*
 * Replaces the base spawner's set-up, place and launch steps, while the inherited Update still
 * counts down and calls them. A launch takes its object from the pool or copies groupOfEnemies,
 * and either one then goes through the same placing, activation and announcement. The boss's death
 * arrives through a listener added in Start, which clears the status flag that Update tests.
 */
#include "spawners/PterodactylBossFightObjectSpawner.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/pooling/ObjectPooler.h"
#include "platform/framework/pooling/PoolableObject.h"
#include "platform/framework/weapons/Projectile.h"

namespace brontovex {

void PterodactylBossFightObjectSpawner::Start() {
    // The base Start is not called, so this look-up has to be made here for SpawnProjectile to
    // have its pool.
    FindPoolAndFeedbacks();
    framework::Health& bossHealth = engine::Deref(pterodactylBoss->GetComponent<framework::Health>());
    bossHealth.OnDeath.AddListener(*this, [this] { TurnOffSpawner(); });
}

engine::Vector3 PterodactylBossFightObjectSpawner::DetermineSpawnPosition() {
    const engine::GameObject& spawnPoint = engine::Random::Range(0, 2) == 0 ? *topSpawner : *bottomSpawner;
    return spawnPoint.transform().position();
}

engine::GameObject* PterodactylBossFightObjectSpawner::SpawnProjectile(engine::Vector3 spawnPosition, bool triggerObjectActivation) {
    // Instantiate returns a reference, so the null test below concerns the pool's half of the
    // draw.
    engine::GameObject* launched = engine::Random::Range(0, 2) == 1 ? engine::Deref(objectPooler()).GetPooledGameObject()
                                                                    : &engine::Engine::Current().Instantiate(*groupOfEnemies);
    if (!launched) return nullptr;
    RequirePoolableObject(*launched);
    launched->transform().set_position(spawnPosition);
    framework::Projectile* projectile = launched->GetComponent<framework::Projectile>();
    launched->SetActive(true);
    if (projectile) {
        projectile->SetDirection(transform().right() * -1.f * speed, transform().rotation(), false);
        // Feedbacks depend on a Projectile here and not on triggerObjectActivation, so a group
        // without one on its own object appears without them.
        if (framework::FeedbackPlayer* player = feedbacks.get()) player->PlayFeedbacks();
    }
    if (triggerObjectActivation) engine::Deref(launched->GetComponent<framework::PoolableObject>()).TriggerOnSpawnComplete();
    return launched;
}

}  // namespace brontovex
