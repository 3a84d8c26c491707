/*
 * Start ties the object's spawn announcement to ResetEndReached, so each announced spawn clears
 * the moving platform's end-of-path state.
 */
#include "spawners/FallingLog.h"

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/framework/environment/MovingPlatform.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace brontovex {

void FallingLog::Start() {
    auto* poolable = GetComponent<framework::PoolableObject>();
    if (!poolable) throw engine::NullReferenceError(name() + " has no PoolableObject for its FallingLog");
    poolable->OnSpawnComplete.AddListener(*this, [this] { ResetEndReached(); });
}

void FallingLog::ResetEndReached() {
    // Looked up at each spawn and not kept, so a missing platform is reported then and not at
    // Start.
    auto* platform = GetComponent<framework::MovingPlatform>();
    if (!platform) throw engine::NullReferenceError(name() + " has no MovingPlatform for its FallingLog");
    platform->ResetEndReached();
}

}  // namespace brontovex
