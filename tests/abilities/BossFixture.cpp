/*
 * Builds the boss scene as JSON text and answers the questions the tests ask about it. LoadBoss
 * splices the fixture's strings into a fixed layout, so they have to be set before the call;
 * changing them later has no effect on the loaded scene. InUse and WaveEnemies read the live scene
 * and keep no state of their own.
 */
#include "abilities/BossFixture.h"

#include <stdexcept>

#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"

namespace brontovex {

// The stomp and roar strings follow a field that is always written, so a comma is added only when
// they are not empty. The pose's string is the whole object body and needs none, while
// bossComponents gets a trailing comma because the brain comes after it. The ground's top is at
// -0.5 + 1 / 2 = 0, where the feet of the 2 high boss at y = 1 also are.
void BossFixture::LoadBoss(const std::string& brainFields, const std::string& extraObjects) {
    Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
              "components": [ { "type": "BoxCollider2D", "fields": { "size": [100, 1] } } ] },
            { "id": "rain", "name": "Rain", "components": [
              { "type": "FireballSpawner", "enabled": false, "fields": { "spawnerStatus": false } } ] },
            { "id": "waves", "name": "Waves", "components": [
              { "type": "SupplementalEnemySpawner", "fields": { "spawnerStatus": false,
                "leftUpperSpawn": { "ref": "left" }, "rightUpperSpawn": { "ref": "right" },
                "enemyPrefabs": [ { "asset": "Ptero.json" } ] } } ],
              "children": [ { "id": "left", "name": "Left", "position": [-8, 6, 0] },
                            { "id": "right", "name": "Right", "position": [8, 6, 0] } ] },
            { "id": "roarStart", "name": "RoarStart", "components": [ { "type": "FeedbackPlayer" } ] },
            { "id": "roarStop", "name": "RoarStop", "components": [ { "type": "FeedbackPlayer" } ] },
            { "id": "trex", "name": "TRex", "layer": "Enemies", "position": [0, 1, 0], "components": [
              { "type": "Character" }, { "type": "BoxCollider2D", "fields": { "size": [1, 2] } }, { "type": "PlatformerController" },
              { "type": "Animator", "fields": { "parameters": [ { "name": "Stomping", "type": "Bool" },
                { "name": "Roaring", "type": "Bool" }, { "name": "Preparing", "type": "Bool" } ] } },
              { "type": "CharacterCallFireballs", "fields": { "fireballSpawner": { "ref": "rain", "component": "FireballSpawner" } )" +
         (stompFields.empty() ? "" : ", " + stompFields) + R"( } },
              { "type": "CharacterSpawnEnemies", "fields": { "enemySpawner": { "ref": "waves", "component": "SupplementalEnemySpawner" },
                "AbilityStartFeedbacks": { "ref": "roarStart", "component": "FeedbackPlayer" },
                "AbilityStopFeedbacks": { "ref": "roarStop", "component": "FeedbackPlayer" } )" +
         (roarFields.empty() ? "" : ", " + roarFields) + R"( } },
              { "type": "CharacterForceAbility", "fields": { )" +
         prepareFields + R"( } },
              )" +
         (bossComponents.empty() ? "" : bossComponents + ",") + R"( { "type": "AIBrain", "fields": { )" + brainFields +
         R"( } } ], "children": [ )" + bossChildren + R"( ] })" + (extraObjects.empty() ? "" : ", " + extraObjects));
    // One frame runs before a test gets control, so tests that count frames or log entries start
    // after it.
    Frames(1);
}

// Compares registered type names, so it can ask about abilities this fixture has no accessor for.
// A name that is not found throws instead of returning false, which keeps a misspelling from
// passing as "not in use".
bool BossFixture::InUse(const std::string& abilityType) {
    for (framework::CharacterAbility* ability : Boss().GetComponents<framework::CharacterAbility>())
        if (engine.registry().FindExact(*ability)->name == abilityType) return Read(*ability, "AbilityInUse").get<bool>();
    throw std::runtime_error("the boss has no " + abilityType);
}

// Looks at root objects only, by exact name; a copy with a parent or another name would not be
// counted.
int BossFixture::WaveEnemies() {
    int count = 0;
    for (const auto& root : engine.scenes().activeScene().roots())
        if (root->name() == "Ptero") ++count;
    return count;
}

}  // namespace brontovex
