/*
 * Hides its direct children at start and reveals them on the player's entry or respawn. Both paths
 * go through SpawnAllObjects, while hasBeenTriggered guards only the entry path.
 */
#include "spawners/DisabledEnemySpawner.h"

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"

namespace brontovex {

void DisabledEnemySpawner::Start() {
    if (gameObject().children().empty()) {
        engine::Log::Error("[DisabledEnemySpawner.Start] Triggered enemy spawner, but no enemies are associated to this object.");
        return;
    }
    for (const std::unique_ptr<engine::GameObject>& child : gameObject().children()) child->SetActive(false);
}

void DisabledEnemySpawner::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != "Player" || hasBeenTriggered) return;
    SpawnAllObjects();
    // Set even when there were no children to show, so the message about it is not logged again at
    // each entry.
    hasBeenTriggered = true;
}

void DisabledEnemySpawner::OnPlayerRespawn(framework::CheckPoint&, framework::Character&) {
    // With the latch cleared, the next entry activates the children once more, including those
    // deactivated since the respawn.
    hasBeenTriggered = false;
    SpawnAllObjects();
}

void DisabledEnemySpawner::SpawnAllObjects() {
    if (gameObject().children().empty()) {
        engine::Log::Info("[DisabledEnemySpawner.SpawnAllObjects] Triggered enemy spawner, but not enemies are associated to this object.");
        return;
    }
    for (const std::unique_ptr<engine::GameObject>& child : gameObject().children()) child->SetActive(true);
}

}  // namespace brontovex
