#pragma once

#include "platform/engine/core/Component.h"
#include "platform/framework/level/Respawnable.h"

namespace brontovex {

// Keeps the enemies placed as its direct children hidden from the level's start until an object
// tagged "Player" walks into its trigger box, and shows them again, at once, whenever the hero
// respawns at the checkpoint this spawner belongs to.
class DisabledEnemySpawner : public engine::Behaviour, public framework::Respawnable {
public:
    DisabledEnemySpawner() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) { t.Value("hasBeenTriggered", &DisabledEnemySpawner::hasBeenTriggered); }

    // Hides every direct child.
    void Start() override;
    // The first entry of an object tagged "Player" since the start or the last respawn shows the
    // children.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Re-arms the area and shows the children at once.
    void OnPlayerRespawn(framework::CheckPoint& checkpoint, framework::Character& player) override;

private:
    void SpawnAllObjects();

    bool hasBeenTriggered = false;
};

}  // namespace brontovex
