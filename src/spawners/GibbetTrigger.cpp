/*
 * Turns the first matching entry into one DropRock call, testing latch and layer before the
 * gibbet, so a missing gibbet is logged again at each matching entry.
 */
#include "spawners/GibbetTrigger.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "spawners/GibbetTrap.h"

namespace brontovex {

void GibbetTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasDropped || !layerMask.Contains(other.gameObject().layer())) return;
    GibbetTrap* trap = gibbet.get();
    if (!trap) {
        engine::Log::Error(gameObject().Path() + ": GibbetTrigger has no gibbet to drop; nothing falls");
        return;
    }
    // DropRock starts another landing watch on each call, so later entries must find this set.
    hasDropped = true;
    trap->DropRock();
}

}  // namespace brontovex
