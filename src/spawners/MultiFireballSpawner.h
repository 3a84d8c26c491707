#pragma once

#include <vector>

#include "spawners/FireballSpawner.h"

namespace brontovex {

// Fireball rain from a row of points: each launch starts at one of spawnLocations, drawn
// uniformly, and flies along the spawner's down. topSpawner and bottomSpawner are not used.
class MultiFireballSpawner : public FireballSpawner {
public:
    static void Reflect(auto& t) {
        FireballSpawner::Reflect(t);
        t.Field("spawnLocations", &MultiFireballSpawner::spawnLocations);
    }

protected:
    // The full position (z included) of a spawn point drawn uniformly; an empty list is an
    // out-of-range error.
    engine::Vector3 DetermineSpawnPosition() override;
    // The spawner's down (its up axis reversed) times speed.
    engine::Vector3 GetFireballDirection() override;

private:
    std::vector<engine::Ref<engine::GameObject>> spawnLocations;
};

}  // namespace brontovex
