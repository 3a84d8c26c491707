/*
 * Passes the component's enabling and disabling to the physics world, and its motion calls to the
 * Box2D body while there is one. Without a body, a set velocity waits in pendingVelocity_ and a
 * move reaches only the Transform.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() { Engine::Current().physics().AddBody(*this); }
void Rigidbody2D::OnDisable() { Engine::Current().physics().RemoveBody(*this); }

void Rigidbody2D::OnValidate() {
    if (!body_) return;
    PhysicsWorld& world = Engine::Current().physics();
    // Removal comes first, so the component is not added while its old body is still registered.
    world.RemoveBody(*this);
    world.AddBody(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    // The simulation changes the body's velocity, while pendingVelocity_ keeps only the last one
    // set.
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::set_velocity(Vector2 velocity) {
    RequireWithin("the velocity", velocity, kMaxSpeed);
    pendingVelocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    RequireWithin("the position", position, kMaxCoordinate);
    Transform& t = transform();
    t.set_position({position.x, position.y, t.position().z});
    // Placed now, not at the next step, so queries made before it find the body here.
    if (body_) body_->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
}

}  // namespace engine
