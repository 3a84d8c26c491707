#pragma once

#include <string>

#include "abilities/CharacterCallFireballs.h"
#include "abilities/CharacterForceAbility.h"
#include "abilities/CharacterSpawnEnemies.h"
#include "engagement/ArenaFixture.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/framework/ai/AIBrain.h"
#include "spawners/FireballSpawner.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace brontovex {

// A boss "trex" (1 x 2 box) standing on ground at x = 0, with an animator that has the booleans
// "Stomping", "Roaring" and "Preparing", its three boss abilities and a brain. The stomp switches
// "rain", a fireball spawner that is itself disabled (so only its status changes); the roar calls
// large waves from "waves", each two "Ptero" copies 0.3 s apart. `abilityFields` are the fields of
// the abilities, set before loading, are JSON object bodies; `brainFields` those of the brain.
class BossFixture : public ArenaFixture {
protected:
    void LoadBoss(const std::string& brainFields = R"("States": [ { "StateName": "Idle" } ])", const std::string& extraObjects = "");

    // Fields of the stomp and the roar besides their spawners, and all those of the pose.
    std::string stompFields;
    std::string roarFields;
    std::string prepareFields = R"("abilityAnimationParameter": "Preparing")";
    // Further components of the boss (its actions and decisions), as JSON array items.
    std::string bossComponents;
    // The boss's children, as JSON array items.
    std::string bossChildren;

    engine::GameObject& Boss() { return Object("trex"); }
    CharacterCallFireballs& Stomp() { return Get<CharacterCallFireballs>("trex"); }
    CharacterSpawnEnemies& Roar() { return Get<CharacterSpawnEnemies>("trex"); }
    CharacterForceAbility& Prepare() { return Get<CharacterForceAbility>("trex"); }
    framework::AIBrain& Brain() { return Get<framework::AIBrain>("trex"); }
    engine::Animator& Animator() { return Get<engine::Animator>("trex"); }
    engine::BoxCollider2D& Box() { return Get<engine::BoxCollider2D>("trex"); }
    bool Raining() { return Get<FireballSpawner>("rain").SpawnerStatus(); }
    // Whether the boss's ability of the given type name is in use.
    bool InUse(const std::string& abilityType);
    // The copies of the wave template in the scene.
    int WaveEnemies();
};

}  // namespace brontovex
