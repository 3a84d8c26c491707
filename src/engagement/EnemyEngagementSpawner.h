#pragma once

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/spawning/TimedSpawner.h"

namespace framework {
class Health;
}

namespace brontovex {

// The pooled enemies of an arena fight: silent until its fight switches it on (or from the start,
// when the level data says so), then enemiesCount enemies at random intervals, each of whose
// deaths it counts: each death of an enemy it has produced counts once, however often the pool
// handed that enemy out, and an enemy two spawners produced counts for each of them. A health on
// the spawner's own object stops it once it falls below 1.
class EnemyEngagementSpawner : public framework::TimedSpawner {
public:
    static void Reflect(auto& t) {
        framework::TimedSpawner::Reflect(t);
        t.Field("enemiesCount", &EnemyEngagementSpawner::enemiesCount);
        t.Field("startSpawning", &EnemyEngagementSpawner::startSpawning);
        t.Field("spawnLocation", &EnemyEngagementSpawner::spawnLocation);
        t.Value("curEnemiesSpawned", &EnemyEngagementSpawner::curEnemiesSpawned);
        t.Value("enemiesDefeated", &EnemyEngagementSpawner::enemiesDefeated);
        t.Value("health", &EnemyEngagementSpawner::health);
        t.Value("AllEnemiesDefeated", [](const EnemyEngagementSpawner& s) { return s.AllEnemiesDefeated(); });
        t.Value("EnemiesRemaining", [](const EnemyEngagementSpawner& s) { return s.EnemiesRemaining(); });
    }

    bool StartSpawning() const { return startSpawning; }
    void set_StartSpawning(bool value) { startSpawning = value; }

    // True once at least enemiesCount deaths of enemies it produced have been counted.
    bool AllEnemiesDefeated() const { return enemiesDefeated >= enemiesCount; }
    // enemiesCount less the deaths counted; negative when enemies died more often than counted for.
    int EnemiesRemaining() const { return enemiesCount - enemiesDefeated; }
    // The death handler of each enemy it produces.
    void IncrementEnemiesDefeatedCount() { ++enemiesDefeated; }

    // Every frame: one spawn attempt once the interval since the last spawn has passed, while it
    // is switched on, has allowance left and its own health (if any) is 1 or more. Every attempt
    // that returns counts against the allowance, whether the pool gave an enemy or not.
    void Update() override;

protected:
    // Finds a health on the spawner's own object, then does the base initialization.
    void Initialization() override;
    // The base spawn at spawnLocation (else at the spawner's position), adding this spawner's
    // death count to the enemy's health unless it is there from an earlier hand-out.
    void Spawn() override;

private:
    // "The number of enemies to come from this spawner."
    int enemiesCount = 4;
    // "If set to false, then a triggering event will have to start the spawner. (Tripping an
    // engagement bounds, for instance.)"
    bool startSpawning = false;
    // "If provided, objects will spawn from this location. Otherwise, they'll spawn from the
    // gameobject's location"
    engine::Ref<engine::GameObject> spawnLocation;

    int curEnemiesSpawned = 0;
    engine::Ref<framework::Health> health;
    int enemiesDefeated = 0;
    // The healths whose deaths this spawner already counts.
    std::vector<engine::Ref<framework::Health>> countedHealths_;
};

}  // namespace brontovex
