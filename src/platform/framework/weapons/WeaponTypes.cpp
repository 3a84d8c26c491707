/*
 * Adds Projectile to the component registry under the name that scene data uses.
 */
#include "platform/framework/weapons/WeaponTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/weapons/Projectile.h"

namespace framework {

void RegisterWeaponTypes(engine::ComponentRegistry& registry) { registry.Add<Projectile>("Projectile"); }

}  // namespace framework
