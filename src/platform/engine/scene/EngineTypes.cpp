/*
 * Fills a component registry with the built-in types, so that scene data can find each one by the
 * name given here.
 */
#include "platform/engine/scene/EngineTypes.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/StayAwake.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/TiledMap.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& registry) {
    // Add returns the stored descriptor, so its add function is cleared in place: the name, layout
    // and casts stay registered, without a way to add one.
    registry.Add<Transform>("Transform").add = nullptr;
    registry.Add<Rigidbody2D>("Rigidbody2D");
    registry.Add<Collider2D>("Collider2D");
    registry.Add<BoxCollider2D>("BoxCollider2D", "Collider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D", "Collider2D");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<TiledMap>("TiledMap");
    registry.Add<StayAwake>("StayAwake");
}

}  // namespace engine
