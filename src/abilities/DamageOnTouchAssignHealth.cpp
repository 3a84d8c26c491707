#include "abilities/DamageOnTouchAssignHealth.h"

namespace brontovex {

void DamageOnTouchAssignHealth::Awake() {
    DamageOnTouch::Awake();
    _health = assignedHealth ? assignedHealth.get() : GetComponent<framework::Health>();
}

}  // namespace brontovex
