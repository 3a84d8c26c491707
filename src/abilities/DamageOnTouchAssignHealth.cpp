/*
 * Picks the health that takes the area's self-damage.
 */
#include "abilities/DamageOnTouchAssignHealth.h"

namespace brontovex {

void DamageOnTouchAssignHealth::Awake() {
    DamageOnTouch::Awake();
    // Set after the base Awake, so this choice stands.
    health_ = assignedHealth ? assignedHealth.get() : GetComponent<framework::Health>();
}

}  // namespace brontovex
