/*
 * Registers the basic trigger, its pterodactyl variant and the boss marker.
 */
#include "setpieces/SetPieceTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "setpieces/PterodactylBoss.h"
#include "setpieces/SimplePterodactylTrigger.h"
#include "setpieces/SimpleTrigger.h"

namespace brontovex {

void RegisterSetPieceTypes(engine::ComponentRegistry& registry) {
    // Other registrations, such as that of ChangeMusic, give this name as their base, so a rename
    // must reach them too.
    registry.Add<SimpleTrigger>("SimpleTrigger");
    registry.Add<SimplePterodactylTrigger>("SimplePterodactylTrigger", "SimpleTrigger");
    registry.Add<PterodactylBoss>("PterodactylBoss");
}

}  // namespace brontovex
