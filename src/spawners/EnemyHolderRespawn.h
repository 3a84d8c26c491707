#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// On a pooled object holding a group of enemies: each time a spawner hands the holder out again,
// every enemy in it that is active comes back to life.
class EnemyHolderRespawn : public engine::Behaviour {
public:
    EnemyHolderRespawn() { DeclareNoFrameSteps(); }

    static void Reflect(auto&) {}

    // Listens to the PoolableObject on this object, which the holder needs.
    void Start() override;

private:
    void RespawnEnemies();
};

}  // namespace brontovex
