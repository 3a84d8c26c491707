/*
 * Turns a trigger area's first matching contact into one SetSpawnerStatus(true) call;
 * hasBeenTriggered filters out the later contacts before they reach the spawner.
 */
#include "spawners/TurnOnFireballSpawner.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "spawners/FireballSpawner.h"

namespace brontovex {

void TurnOnFireballSpawner::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasBeenTriggered || !layerMask.Contains(other.gameObject().layer())) return;
    hasBeenTriggered = true;
    fireballSpawner->SetSpawnerStatus(true);
}

}  // namespace brontovex
