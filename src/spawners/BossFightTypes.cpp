/*
 * Registers the components of the boss fights in one call: spawners, the triggers that turn them
 * on, and the T-Rex and player-freeze pieces. Where a class extends another component, the base's
 * name goes in as well.
 */
#include "spawners/BossFightTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/pooling/ObjectPooler.h"
#include "setpieces/ActivateTRex.h"
#include "setpieces/BossTRex.h"
#include "setpieces/DisableControls.h"
#include "spawners/FireballSpawner.h"
#include "spawners/MultiFireballSpawner.h"
#include "spawners/PterodactylBossFightObjectSpawner.h"
#include "spawners/SupplementalEnemySpawner.h"
#include "spawners/TurnOnFireballSpawner.h"
#include "spawners/TurnOnSupplementalEnemyPooler.h"

// Registering a type reads its editor fields, so the types their references name are complete here.
namespace brontovex {

void RegisterBossFightTypes(engine::ComponentRegistry& registry) {
    registry.Add<FireballSpawner>("FireballSpawner");
    // This type and the next extend FireballSpawner, which is registered just above under the name
    // they give as their base.
    registry.Add<MultiFireballSpawner>("MultiFireballSpawner", "FireballSpawner");
    registry.Add<PterodactylBossFightObjectSpawner>("PterodactylBossFightObjectSpawner", "FireballSpawner");
    // The base named here is registered by RegisterSetPieceTypes, not in this function, so the two
    // depend on the same spelling.
    registry.Add<TurnOnFireballSpawner>("TurnOnFireballSpawner", "SimpleTrigger");
    registry.Add<SupplementalEnemySpawner>("SupplementalEnemySpawner");
    registry.Add<TurnOnSupplementalEnemyPooler>("TurnOnSupplementalEnemyPooler", "SimpleTrigger");
    registry.Add<ActivateTRex>("ActivateTRex");
    registry.Add<BossTRex>("BossTRex");
    registry.Add<DisableControls>("DisableControls");
}

}  // namespace brontovex
