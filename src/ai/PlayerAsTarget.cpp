/*
 * Looks the hero up through the level manager at each call, so the target is whoever is first in
 * Players at that moment.
 */
#include "ai/PlayerAsTarget.h"

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/LevelManager.h"

namespace brontovex {

void ForcePlayerAsTarget(framework::AIBrain& brain) {
    const framework::LevelManager& level = engine::Deref(framework::LevelManager::Instance());
    // Calling front() on an empty list would be undefined, so this comes first.
    if (level.Players.empty()) throw engine::IndexOutOfRangeError(0, 0);
    brain.Target = &level.Players.front()->gameObject();
}

}  // namespace brontovex
