/*
 * Replaces the place and direction steps that the inherited Update and SpawnProjectile call; the
 * countdown, pool and feedbacks remain the base's.
 */
#include "spawners/MultiFireballSpawner.h"

#include <cstddef>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"

namespace brontovex {

engine::Vector3 MultiFireballSpawner::DetermineSpawnPosition() {
    const int index = engine::Random::Range(0, static_cast<int>(spawnLocations.size()));
    // With an empty list no index can pass this test, so it throws before the list is read.
    if (index < 0 || static_cast<std::size_t>(index) >= spawnLocations.size())
        throw engine::IndexOutOfRangeError(static_cast<std::size_t>(index), spawnLocations.size());
    return spawnLocations[static_cast<std::size_t>(index)]->transform().position();
}

engine::Vector3 MultiFireballSpawner::GetFireballDirection() { return transform().up() * -1.f * speed; }

}  // namespace brontovex
