/*
 * Adds the pooling, spawning and one-way level components to a registry under fixed names. A
 * registry is searched by such names, as BoundCalls does with a call's component, so changing a
 * string here breaks data that uses the old one. The two concrete pools also name ObjectPooler,
 * which is registered ahead of them.
 */
#include "platform/framework/spawning/SpawningTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/level/OneWayLevelManager.h"
#include "platform/framework/pooling/MultipleObjectPooler.h"
#include "platform/framework/pooling/PoolableObject.h"
#include "platform/framework/pooling/SimpleObjectPooler.h"
#include "platform/framework/spawning/TimedSpawner.h"

namespace framework {

void RegisterSpawningTypes(engine::ComponentRegistry& registry) {
    registry.Add<ObjectPooler>("ObjectPooler");
    registry.Add<SimpleObjectPooler>("SimpleObjectPooler", "ObjectPooler");
    registry.Add<MultipleObjectPooler>("MultipleObjectPooler", "ObjectPooler");
    registry.Add<PoolableObject>("PoolableObject");
    registry.Add<TimedSpawner>("TimedSpawner");
    registry.Add<OneWayLevelManager>("OneWayLevelManager");
}

}  // namespace framework
