/*
 * Swaps the base trigger's layer test for a component test, but sets the same inherited latch, so
 * readers of HasBeenTriggered need no change.
 */
#include "setpieces/SimplePterodactylTrigger.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "setpieces/PterodactylBoss.h"

namespace brontovex {

void SimplePterodactylTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().GetComponent<PterodactylBoss>()) hasBeenTriggered = true;
}

}  // namespace brontovex
