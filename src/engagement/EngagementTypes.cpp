/*
 * Adds the arena fight components to the component registry, each under its class name. The two
 * spawners also pass "TimedSpawner", the name of the framework class they both derive from; the
 * other four derive directly from Behaviour and pass one name.
 */
#include "engagement/EngagementTypes.h"

#include "engagement/EnemyEngagement.h"
#include "engagement/EnemyEngagementSpawner.h"
#include "engagement/EngagementBounds.h"
#include "engagement/EngagmentTrigger.h"
#include "engagement/StopOneWayManager.h"
#include "engagement/TimedSpawnerWithInitialDelay.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/health/Health.h"

namespace brontovex {

void RegisterEngagementTypes(engine::ComponentRegistry& registry) {
    registry.Add<EngagementBounds>("EngagementBounds");
    registry.Add<StopOneWayManager>("StopOneWayManager");
    registry.Add<EnemyEngagementSpawner>("EnemyEngagementSpawner", "TimedSpawner");
    registry.Add<TimedSpawnerWithInitialDelay>("TimedSpawnerWithInitialDelay", "TimedSpawner");
    registry.Add<EnemyEngagement>("EnemyEngagement");
    registry.Add<EngagmentTrigger>("EngagmentTrigger");
}

}  // namespace brontovex
