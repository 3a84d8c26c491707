/*
 * Two independent paths create enemies. Update counts timeUntilNextSpawn down and, when it runs
 * out, copies one template at the top or bottom point; LargeWave is a coroutine that spaces its
 * upper-point enemies and its bursts by waiting. Both choose a template through DrawTemplate and
 * pass it to Instantiate. The status flag gates Update alone.
 */
#include "spawners/SupplementalEnemySpawner.h"

#include <cstddef>
#include <limits>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/framework/pooling/ObjectPooler.h"
#include "spawners/LevelNumbers.h"

namespace brontovex {

void SupplementalEnemySpawner::Awake() { CheckNumbers(); }

void SupplementalEnemySpawner::OnValidate() { CheckNumbers(); }

bool SupplementalEnemySpawner::CheckNumbers() {
    // The wave minimum doubles as the lower bound of the wave maximum: with a minimum of 4, a
    // maximum of 4 passes, but 3 is reported and disables the component.
    return CheckLevelNumbers(*this, {{"timeBetweenSpawnsMin", timeBetweenSpawnsMin, 0.0, kMaxLevelSeconds},
                                     {"timeBetweenSpawnsMax", timeBetweenSpawnsMax, 0.0, kMaxLevelSeconds},
                                     {"numberOfLargeWavesMin", static_cast<double>(numberOfLargeWavesMin), 0.0, kMaxLargeWaveBursts},
                                     {"numberOfLargeWavesMax", static_cast<double>(numberOfLargeWavesMax),
                                      static_cast<double>(numberOfLargeWavesMin), kMaxLargeWaveBursts},
                                     {"timeBetweenLargeWaves", timeBetweenLargeWaves, 0.0, kMaxLevelSeconds}});
}

void SupplementalEnemySpawner::Update() {
    if (!spawnerStatus) return;
    timeUntilNextSpawn -= engine::Time::deltaTime();
    // Zero counts as run out, so with the initial countdown of 0 the first switched-on frame
    // already creates an enemy.
    if (timeUntilNextSpawn >= std::numeric_limits<float>::min()) return;
    if (engine::Random::Range(0, 2) == 1) InstantiateEnemiesAtPoint(topSpawn->transform().position(), topSpawnPrefabs);
    else InstantiateEnemiesAtPoint(bottomSpawn->transform().position(), bottomSpawnPrefabs);
    timeUntilNextSpawn = engine::Random::Range(timeBetweenSpawnsMin, timeBetweenSpawnsMax);
}

// LargeWave is static, so its coroutine frame holds no this pointer; it keeps the Ref made here,
// passed by value, across its waits.
engine::Routine SupplementalEnemySpawner::InstantiateLargeWaveOfEnemies() { return LargeWave(this); }

engine::Routine SupplementalEnemySpawner::LargeWave(engine::Ref<SupplementalEnemySpawner> spawner) {
    spawner->InstantiateEnemyAtUpperPoint(*spawner->leftUpperSpawn);
    co_await engine::WaitForSeconds{0.3f};
    spawner->InstantiateEnemyAtUpperPoint(*spawner->rightUpperSpawn);
    int numberOfSpawns = 0;
    // Drawn once, so later changes to the bounds do not alter a wave under way. The integer draw
    // leaves out its upper end: bounds of 3 and 6 give 3, 4 or 5 bursts, and a draw of 0 skips the
    // loop.
    const int totalNumberOfSpawns = engine::Random::Range(spawner->numberOfLargeWavesMin, spawner->numberOfLargeWavesMax);
    while (numberOfSpawns < totalNumberOfSpawns) {
        spawner->InstantiateEnemiesAtPoint(spawner->bottomSpawn->transform().position(), spawner->bottomSpawnPrefabs);
        spawner->InstantiateEnemiesAtPoint(spawner->topSpawn->transform().position(), spawner->topSpawnPrefabs);
        ++numberOfSpawns;
        // This wait follows the last burst too, so the routine stays alive that much longer. The
        // interval is read anew each time, so a change takes effect from the next wait.
        co_await engine::WaitForSeconds{spawner->timeBetweenLargeWaves};
    }
    co_await engine::NextFrame{};
}

void SupplementalEnemySpawner::InstantiateEnemiesAtPoint(engine::Vector3 position,
                                                         const std::vector<engine::Ref<engine::GameObject>>& enemySpawnPrefabs) {
    engine::Engine::Current().Instantiate(DrawTemplate(enemySpawnPrefabs), position);
}

void SupplementalEnemySpawner::InstantiateEnemyAtUpperPoint(const engine::GameObject& spawnPoint) {
    const engine::Transform& point = spawnPoint.transform();
    engine::Engine::Current().Instantiate(DrawTemplate(enemyPrefabs), point.position(), point.rotation());
}

engine::GameObject& SupplementalEnemySpawner::DrawTemplate(const std::vector<engine::Ref<engine::GameObject>>& templates) {
    const int index = engine::Random::Range(0, static_cast<int>(templates.size()));
    // An empty list has no valid index, so it throws here, before a copy is created.
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size())
        throw engine::IndexOutOfRangeError(static_cast<std::size_t>(index), templates.size());
    return *templates[static_cast<std::size_t>(index)];
}

}  // namespace brontovex
