#include "platform/framework/ai/AIDecisionHealth.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/health/Health.h"

namespace framework {

void AIDecisionHealth::Initialization() { _health = GetComponent<Health>(); }

bool AIDecisionHealth::Decide() {
    return Compare(static_cast<float>(_health->CurrentHealth), ComparisonMode, static_cast<float>(HealthValue));
}

}  // namespace framework
