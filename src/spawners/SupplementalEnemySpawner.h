#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Vector3.h"

namespace framework {
class ObjectPooler;
}

namespace brontovex {

// Extra enemies for a boss fight, each a new copy of a template that stays in the level.
// Periodic waves: while switched on, one flying enemy at topSpawn or one ground enemy at
// bottomSpawn (50/50) at random intervals. Large waves: routines that the boss's roar starts on
// itself, running whether periodic waves are on or off.
class SupplementalEnemySpawner : public engine::Behaviour {
public:
    // The largest number of bursts a large wave may be given.
    static constexpr int kMaxLargeWaveBursts = 1000;

    static void Reflect(auto& t) {
        t.Field("topSpawn", &SupplementalEnemySpawner::topSpawn);
        t.Field("topEnemyPool", &SupplementalEnemySpawner::topEnemyPool);
        t.Field("topSpawnPrefabs", &SupplementalEnemySpawner::topSpawnPrefabs);
        t.Field("bottomSpawn", &SupplementalEnemySpawner::bottomSpawn);
        t.Field("bottomEnemyPool", &SupplementalEnemySpawner::bottomEnemyPool);
        t.Field("bottomSpawnPrefabs", &SupplementalEnemySpawner::bottomSpawnPrefabs);
        t.Field("timeBetweenSpawnsMin", &SupplementalEnemySpawner::timeBetweenSpawnsMin);
        t.Field("timeBetweenSpawnsMax", &SupplementalEnemySpawner::timeBetweenSpawnsMax);
        t.Field("spawnerStatus", &SupplementalEnemySpawner::spawnerStatus);
        t.Field("leftUpperSpawn", &SupplementalEnemySpawner::leftUpperSpawn);
        t.Field("rightUpperSpawn", &SupplementalEnemySpawner::rightUpperSpawn);
        t.Field("enemyPrefabs", &SupplementalEnemySpawner::enemyPrefabs);
        t.Field("numberOfLargeWavesMin", &SupplementalEnemySpawner::numberOfLargeWavesMin);
        t.Field("numberOfLargeWavesMax", &SupplementalEnemySpawner::numberOfLargeWavesMax);
        t.Field("timeBetweenLargeWaves", &SupplementalEnemySpawner::timeBetweenLargeWaves);
        t.Value("timeUntilNextSpawn", &SupplementalEnemySpawner::timeUntilNextSpawn);
        t.Method("SetSpawnerStatus", &SupplementalEnemySpawner::SetSpawnerStatus);
    }

    // Checks the intervals and the wave bounds (see CheckLevelNumbers).
    void Awake() override;
    void OnValidate() override;
    // Every frame while switched on: lowers the countdown by the frame time; once it has run out,
    // creates one periodic enemy and draws a new interval. A creation that fails (an empty list,
    // a missing point) leaves the countdown run out, so it is tried again next frame.
    void Update() override;

    // Switches periodic waves; keeps the countdown and leaves large waves under way alone.
    void SetSpawnerStatus(bool status) { spawnerStatus = status; }
    bool SpawnerStatus() const { return spawnerStatus; }
    float TimeUntilNextSpawn() const { return timeUntilNextSpawn; }
    // The points enemies appear at (for the debug overlay); a point not set is left out.
    std::vector<const engine::GameObject*> SpawnPoints() const {
        std::vector<const engine::GameObject*> points;
        for (const engine::GameObject* point : {topSpawn.get(), bottomSpawn.get(), leftUpperSpawn.get(), rightUpperSpawn.get()})
            if (point) points.push_back(point);
        return points;
    }

    // A new large wave, not started: the caller starts it on a component of its own, which owns
    // it. One enemy of enemyPrefabs at leftUpperSpawn, 0.3 s later one at rightUpperSpawn (each
    // with its point's rotation), then a number of bursts drawn from [numberOfLargeWavesMin,
    // numberOfLargeWavesMax), each a ground enemy then a flying enemy, timeBetweenLargeWaves
    // apart. A failure, or this spawner gone, ends the wave with an error.
    engine::Routine InstantiateLargeWaveOfEnemies();

private:
    // The wave belongs to another component and may outlive the spawner, so it holds it through
    // a reference that reads as empty once the spawner is destroyed.
    static engine::Routine LargeWave(engine::Ref<SupplementalEnemySpawner> spawner);
    // A copy of a template drawn from `enemySpawnPrefabs`, at `position`, with the template's own
    // rotation.
    void InstantiateEnemiesAtPoint(engine::Vector3 position, const std::vector<engine::Ref<engine::GameObject>>& enemySpawnPrefabs);
    // A copy of a template drawn from enemyPrefabs, at the place and rotation of `spawnPoint`.
    void InstantiateEnemyAtUpperPoint(const engine::GameObject& spawnPoint);
    static engine::GameObject& DrawTemplate(const std::vector<engine::Ref<engine::GameObject>>& templates);
    bool CheckNumbers();

    engine::Ref<engine::GameObject> topSpawn;
    engine::Ref<framework::ObjectPooler> topEnemyPool;
    // "This shouldn't exist, but until the spawning enemy problem is solved, enemies will be
    // forced instantiated during the fight."
    std::vector<engine::Ref<engine::GameObject>> topSpawnPrefabs;
    engine::Ref<engine::GameObject> bottomSpawn;
    engine::Ref<framework::ObjectPooler> bottomEnemyPool;
    // As topSpawnPrefabs.
    std::vector<engine::Ref<engine::GameObject>> bottomSpawnPrefabs;
    float timeBetweenSpawnsMin = 0.f;
    float timeBetweenSpawnsMax = 0.f;
    bool spawnerStatus = true;
    engine::Ref<engine::GameObject> leftUpperSpawn;
    engine::Ref<engine::GameObject> rightUpperSpawn;
    std::vector<engine::Ref<engine::GameObject>> enemyPrefabs;
    int numberOfLargeWavesMin = 0;
    int numberOfLargeWavesMax = 0;
    float timeBetweenLargeWaves = 0.f;
    float timeUntilNextSpawn = 0.f;
};

}  // namespace brontovex
