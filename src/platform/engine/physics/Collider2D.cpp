/*
 * Keeps a collider in the physics world while enabled, rebuilding it after edits.
 */
#include "platform/engine/physics/Collider2D.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

void Collider2D::OnEnable() { Engine::Current().physics().AttachCollider(*this); }
void Collider2D::OnDisable() { Engine::Current().physics().DetachCollider(*this); }

void Collider2D::OnValidate() {
    if (!isAttached()) return;
    PhysicsWorld& world = Engine::Current().physics();
    // Detaching comes first because AttachCollider returns early for a collider that is still
    // attached.
    world.DetachCollider(*this);
    world.AttachCollider(*this);
}

}  // namespace engine
