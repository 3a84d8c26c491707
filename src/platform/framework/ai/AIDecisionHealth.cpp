/*
 * Answers a transition from the object's current health, which is read afresh on each Decide
 * through the reference bound in Initialization.
 */
#include "platform/framework/ai/AIDecisionHealth.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/health/Health.h"

namespace framework {

void AIDecisionHealth::Initialization() { health_ = GetComponent<Health>(); }

bool AIDecisionHealth::Decide() {
    // Both integers are converted to float for the shared Compare.
    return Compare(static_cast<float>(health_->CurrentHealth), ComparisonMode, static_cast<float>(HealthValue));
}

}  // namespace framework
