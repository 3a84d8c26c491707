/*
 * Binds a decision to its brain and runs Initialization at most once, whether Start or the brain
 * calls first.
 */
#include "platform/framework/ai/AIDecision.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/ai/AIBrain.h"

namespace framework {

AIBrain* AIDecision::brain() const { return _brain.get(); }

void AIDecision::InitializeOnce() {
    if (initialized_) return;
    // Set before Initialization runs, so a nested call returns at once.
    initialized_ = true;
    _brain = GetComponent<AIBrain>();
    Initialization();
}

}  // namespace framework
