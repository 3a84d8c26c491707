#pragma once

#include "spawners/FireballSpawner.h"

namespace brontovex {

// The pterodactyl fight's launcher: from its top or bottom point (drawn 50/50), half of the time
// a pooled projectile and half of the time a new copy of a group of enemies, which stays in the
// level. It switches itself off for good when the boss dies.
class PterodactylBossFightObjectSpawner : public FireballSpawner {
public:
    static void Reflect(auto& t) {
        FireballSpawner::Reflect(t);
        t.Field("groupOfEnemies", &PterodactylBossFightObjectSpawner::groupOfEnemies);
        t.Field("pterodactylBoss", &PterodactylBossFightObjectSpawner::pterodactylBoss);
    }

    // The base look-ups, then TurnOffSpawner joins the death list of the boss's Health (no boss
    // or no Health there: a null-reference error, and the spawner is never switched off).
    void Start() override;

protected:
    // The full position of the top or the bottom spawn point, drawn 50/50.
    engine::Vector3 DetermineSpawnPosition() override;
    // Draws 50/50 between the pool and a new copy of groupOfEnemies; refuses an object without a
    // PoolableObject, as the base does; places and activates it. A Projectile on it gets the
    // spawner's left times speed and the spawner's own rotation, then the feedbacks play; the
    // spawn is announced last, when `triggerObjectActivation`.
    engine::GameObject* SpawnProjectile(engine::Vector3 spawnPosition, bool triggerObjectActivation) override;

private:
    void TurnOffSpawner() { SetSpawnerStatus(false); }

    engine::Ref<engine::GameObject> groupOfEnemies;
    engine::Ref<engine::GameObject> pterodactylBoss;
};

}  // namespace brontovex
