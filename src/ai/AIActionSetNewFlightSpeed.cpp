/*
 * Overwrites the fly ability's speed once per entry; the old value is not kept, so nothing here
 * can restore it.
 */
#include "ai/AIActionSetNewFlightSpeed.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/characters/CharacterFly.h"

namespace brontovex {

void AIActionSetNewFlightSpeed::OnEnterState() {
    AIAction::OnEnterState();
    engine::Deref(GetComponent<framework::CharacterFly>()).FlySpeed = newSpeed;
}

}  // namespace brontovex
