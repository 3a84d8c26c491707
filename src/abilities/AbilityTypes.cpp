/*
 * Enters the abilities and health variants into the registry it is handed, so that scene data can
 * name them.
 */
#include "abilities/AbilityTypes.h"

#include "abilities/BrannocHealth.h"
#include "abilities/CharacterCallFireballs.h"
#include "abilities/CharacterForceAbility.h"
#include "abilities/CharacterRunAttack.h"
#include "abilities/CharacterSpawnEnemies.h"
#include "abilities/DamageOnTouchAssignHealth.h"
#include "abilities/HealthCheckChildren.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "spawners/FireballSpawner.h"
#include "spawners/SupplementalEnemySpawner.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace brontovex {

void RegisterAbilityTypes(engine::ComponentRegistry& registry) {
    registry.Add<BrannocHealth>("BrannocHealth", "Health");
    registry.Add<HealthCheckChildren>("HealthCheckChildren", "Health");
    registry.Add<DamageOnTouchAssignHealth>("DamageOnTouchAssignHealth", "DamageOnTouch");
    registry.Add<CharacterRunAttack>("CharacterRunAttack", "CharacterRun");
    registry.Add<CharacterCallFireballs>("CharacterCallFireballs", "CharacterAbility");
    registry.Add<CharacterSpawnEnemies>("CharacterSpawnEnemies", "CharacterAbility");
    registry.Add<CharacterForceAbility>("CharacterForceAbility", "CharacterAbility");
}

}  // namespace brontovex
