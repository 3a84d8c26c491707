/*
 * Latches on a layer match; a body on another layer leaves the latch as it was.
 */
#include "setpieces/SimpleTrigger.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"

namespace brontovex {

void SimpleTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (layerMask.Contains(other.gameObject().layer())) hasBeenTriggered = true;
}

}  // namespace brontovex
