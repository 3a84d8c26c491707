/*
 * Puts eight component types, the dormant enemy groups and the traps, into the registry under
 * fixed names; scene data refers to a type by that name, so renaming one here breaks the scenes
 * that use it.
 */
#include "spawners/TrapTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "spawners/BombWithExplosion.h"
#include "spawners/DisabledEnemySpawner.h"
#include "spawners/EnemyHolderRespawn.h"
#include "spawners/FallingLog.h"
#include "spawners/GibbetTrap.h"
#include "spawners/GibbetTrigger.h"
#include "spawners/LogPoolGizmo.h"
#include "spawners/RaiseFloor.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace brontovex {

void RegisterTrapTypes(engine::ComponentRegistry& registry) {
    registry.Add<DisabledEnemySpawner>("DisabledEnemySpawner");
    registry.Add<EnemyHolderRespawn>("EnemyHolderRespawn");
    registry.Add<GibbetTrap>("GibbetTrap");
    registry.Add<GibbetTrigger>("GibbetTrigger");
    registry.Add<FallingLog>("FallingLog");
    // The one type here registered with a further type name besides its own.
    registry.Add<BombWithExplosion>("BombWithExplosion", "Bomb");
    registry.Add<RaiseFloor>("RaiseFloor");
    registry.Add<LogPoolGizmo>("LogPoolGizmo");
}

}  // namespace brontovex
