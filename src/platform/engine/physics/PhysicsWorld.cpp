#include "platform/engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StepGuard.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/ShapeOverlap.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.f;

// NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer; we store the collider there
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Turns counter-clockwise for positive angles: (1, 0) by a quarter turn becomes (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Walks from the collider's own object up through its parents and takes the nearest body that
// already exists in Box2D. A Rigidbody2D without a Box2D body is passed over, which is what lets
// RemoveBody hand colliders on to a body further up.
Rigidbody2D* BodyFor(const Collider2D& collider) {
    for (GameObject* object = &collider.gameObject(); object; object = object->parent())
        if (auto* body = object->GetComponent<Rigidbody2D>(); body && body->body()) return body;
    return nullptr;
}

// The density of every collider's shape, the trigger shapes' included.
constexpr float kDensity = 1.f;

// Creates the real fixture on a body. Box2D copies the shape, so the one passed in may be a
// temporary. The collider's address goes into the fixture's user data, where ColliderOf reads it
// back during queries, so a fixture must not outlive its collider.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, Collider2D& collider) : body_(body), collider_(collider) {}
    void Add(const b2Shape& shape) override {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = kDensity;
        def.friction = 0.f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
        fixture = body_.CreateFixture(&def);
    }
    b2Fixture* fixture = nullptr;

private:
    b2Body& body_;
    Collider2D& collider_;
};

// Stores the shape in a trigger table and keeps the id under which the collider finds it again.
// The id has meaning only in the table that gave it.
class TriggerSink final : public ShapeSink {
public:
    TriggerSink(TriggerShapes& shapes, Collider2D& collider, const b2Transform& at) : shapes_(shapes), collider_(collider), at_(at) {}
    void Add(const b2Shape& shape) override { id = shapes_.Add(collider_, shape, at_); }
    int id = -1;

private:
    TriggerShapes& shapes_;
    Collider2D& collider_;
    b2Transform at_;
};

// A trigger on a body that is not simulated is out of the broad phase, as its fixture was in
// Box2D's: no other collider finds it.
bool InBroadPhase(const TriggerShapes::Entry& entry) {
    // An attached body has a Box2D body here, because RemoveBody detaches its colliders before it
    // destroys that body.
    const Rigidbody2D* body = entry.collider->attachedRigidbody();
    return !body || body->body()->IsEnabled();
}

// A box widened by the margin Box2D fattens its proxies with.
b2AABB Fattened(b2AABB box) {
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    box.lowerBound -= margin;
    box.upperBound += margin;
    return box;
}

// Counts, before a collider's fixtures exist, the proxies the broad phase will pair them with:
// those whose fattened boxes overlap the fattened boxes the new shapes will get. It stops
// counting once past `budget`, so refusing a collider in a pile costs no more than the budget.
class PairCountingSink final : public ShapeSink {
public:
    PairCountingSink(const b2World& world, const TriggerShapes& staticTriggers, const TriggerShapes& movingTriggers, const b2Transform& at,
                     std::size_t budget)
        : world_(world), staticTriggers_(staticTriggers), movingTriggers_(movingTriggers), at_(at), budget_(budget) {
        counter_.stopAfter = budget;
    }
    void Add(const b2Shape& shape) override {
        b2AABB box;
        shape.ComputeAABB(&box, at_, 0);
        BX_ASSERT(box.IsValid(), "a collider's shape was checked before it reaches the broad phase");
        box = Fattened(box);
        world_.QueryAABB(&counter_, box);
        // Triggers outside the broad phase are passed over without counting, and the search goes
        // on.
        auto count = [this](const TriggerShapes::Entry& entry) { return !InBroadPhase(entry) || counter_.ReportFixture(nullptr); };
        if (counter_.count <= counter_.stopAfter) staticTriggers_.Query(box, count);
        if (counter_.count <= counter_.stopAfter) movingTriggers_.Query(box, count);
    }
    std::size_t pairs() const { return counter_.count; }
    bool overBudget() const { return counter_.count > budget_; }

private:
    struct Counter final : b2QueryCallback {
        std::size_t count = 0;
        std::size_t stopAfter = 0;
        // Returning false ends the query. With a budget of 3 the fourth report raises the count to
        // 4 and stops, which is enough for overBudget() to tell that the limit was passed.
        bool ReportFixture(b2Fixture*) override { return ++count <= stopAfter; }
    };
    const b2World& world_;
    const TriggerShapes& staticTriggers_;
    const TriggerShapes& movingTriggers_;
    b2Transform at_;
    std::size_t budget_;
    Counter counter_;
};

// "'Arena/Left' BoxCollider2D", for errors about one collider or body.
std::string Describe(const Component& component) {
    return "'" + component.gameObject().Path() + "' " + ReadableTypeName(typeid(component));
}

// Checks what a body is made from before Box2D sees it, with the body named in the error.
template <class Check>
void CheckFor(const Component& component, Check&& check) {
    // Only ArgumentError gets the component's name put in front; other exceptions pass through
    // unchanged.
    try {
        check();
    } catch (const ArgumentError& e) {
        throw ArgumentError(Describe(component) + ": " + e.what());
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(const Layers& layers, std::size_t maxBroadPhasePairs)
    : layers_(layers), world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))), maxBroadPhasePairs_(maxBroadPhasePairs) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::set_gravity(Vector2 gravity) {
    RequireWithin("the gravity", gravity, kMaxGravity);
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

// Creates the Box2D body from the component's current values, and does nothing if there is one
// already. The checks come before creation, so a rejected value leaves the component without a
// body and the world unchanged.
void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    const Transform& transform = rb.transform();
    const Vector3 position = transform.position();
    const float angle = transform.rotation() * kDegreesToRadians;
    CheckFor(rb, [&] {
        RequireWithin("position", position.xy(), kMaxCoordinate);
        RequireFinite("rotation (radians)", angle);
        RequireWithin("gravityScale", rb.gravityScale, kMaxGravityScale);
        RequireWithin("velocity", rb.pendingVelocity_, kMaxSpeed);
    });
    b2BodyDef def;
    def.type = rb.bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody;
    def.position.Set(position.x, position.y);
    def.angle = angle;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.freezeRotation;
    def.enabled = rb.simulated;
    def.linearVelocity.Set(rb.pendingVelocity_.x, rb.pendingVelocity_.y);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    bodies_.push_back(&rb);
    // Runs last because BodyFor finds this body only once `body_` is set. Colliders attached
    // earlier as static scenery, or to a body further up, now move to this one.
    ReattachCollidersBelow(rb);
}

// Destroys the body but keeps its colliders in play: those still active are attached again to the
// next body up, or as static scenery if there is none.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Collected first, because detaching clears `attachedBody_` and attaching appends to
    // `colliders_`, which would disturb a loop over that list.
    std::vector<Collider2D*> moved;
    for (Collider2D* collider : colliders_)
        if (collider && collider->attachedBody_ == &rb) moved.push_back(collider);
    // Must precede DestroyBody, which frees the body's fixtures and would leave the colliders with
    // dangling pointers.
    for (Collider2D* collider : moved) DetachCollider(*collider);
    // Saved so that a later AddBody starts the new body at the speed this one had.
    const b2Vec2 velocity = rb.body_->GetLinearVelocity();
    rb.pendingVelocity_ = {velocity.x, velocity.y};
    world_->DestroyBody(rb.body_);
    // Cleared before the colliders are attached again, or BodyFor would pick the destroyed body.
    rb.body_ = nullptr;
    std::erase(bodies_, &rb);
    for (Collider2D* collider : moved)
        if (collider->isActiveAndEnabled()) Guarded([&] { AttachCollider(*collider); });
}

void PhysicsWorld::ReattachCollidersBelow(Rigidbody2D& rb) {
    std::vector<Collider2D*> moved;
    // Takes only attached colliders whose nearest body is now `rb`. A collider below another,
    // nearer body stays with that one.
    for (Collider2D* collider : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (collider->isAttached() && collider->attachedBody_ != &rb && BodyFor(*collider) == &rb) moved.push_back(collider);
    for (Collider2D* collider : moved) {
        DetachCollider(*collider);
        Guarded([&] { AttachCollider(*collider); });
    }
}

void PhysicsWorld::AttachCollider(Collider2D& collider) {
    if (collider.isAttached()) return;
    const Transform& transform = collider.transform();
    const Vector3 scale3 = transform.lossyScale();
    const Vector2 scale{scale3.x, scale3.y};
    const Vector2 scaledOffset{collider.offset.x * scale.x, collider.offset.y * scale.y};
    const float rotation = transform.rotation() * kDegreesToRadians;
    const Vector2 position = transform.position().xy();
    const Vector2 worldCenter = position + Rotate(scaledOffset, rotation);
    CheckFor(collider, [&] {
        RequireFinite("rotation (radians)", rotation);
        RequireWithin("position", position, kMaxCoordinate);
        RequireWithin("offset", collider.offset, kMaxCoordinate);
        RequireWithin("centre (position + offset × scale)", worldCenter, kMaxCoordinate);
    });

    Rigidbody2D* rb = BodyFor(collider);
    b2Transform at(b2Vec2(position.x, position.y), b2Rot(rotation));
    Vector2 center = scaledOffset;
    float angle = 0.f;
    if (rb) {
        b2Body* body = rb->body_;
        // Code may have moved the object since the last step: place the body first, so the
        // shape lands where the collider is now.
        const Vector3 rbPosition = rb->transform().position();
        const float rbAngle = rb->transform().rotation() * kDegreesToRadians;
        CheckFor(*rb, [&] {
            RequireWithin("position", rbPosition.xy(), kMaxCoordinate);
            RequireFinite("rotation (radians)", rbAngle);
        });
        if (body->GetPosition().x != rbPosition.x || body->GetPosition().y != rbPosition.y || body->GetAngle() != rbAngle)
            body->SetTransform(b2Vec2(rbPosition.x, rbPosition.y), rbAngle);
        const b2Vec2 bodyPosition = body->GetPosition();
        const float bodyAngle = body->GetAngle();
        center = Rotate(worldCenter - Vector2{bodyPosition.x, bodyPosition.y}, -bodyAngle);
        angle = rotation - bodyAngle;
        at = body->GetTransform();
    }

    const std::size_t budget = maxBroadPhasePairs_ - std::min(broadPhasePairs_, maxBroadPhasePairs_);
    PairCountingSink counting(*world_, staticTriggers_, movingTriggers_, at, budget);
    CheckFor(collider, [&] { collider.BuildShape(center, angle, scale, counting); });
    if (counting.overBudget())
        throw ArgumentError(Describe(collider) + " overlaps too many colliders: the broad phase would pair it with more than the " +
                            std::to_string(budget) + " pairs left of the limit of " + std::to_string(maxBroadPhasePairs_) +
                            " broad-phase pairs (kMaxBroadPhasePairs)");

    collider.attachedBody_ = rb;
    if (collider.isTrigger) {
        TriggerSink sink(TriggersLike(collider), collider, at);
        collider.BuildShape(center, angle, scale, sink);
        collider.triggerId_ = sink.id;
        if (rb) ++rb->attachedTriggers_;
    } else {
        b2Body* body = nullptr;
        if (rb) {
            body = rb->body_;
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(position.x, position.y);
            def.angle = rotation;
            body = collider.ownBody_ = world_->CreateBody(&def);
        }
        FixtureSink sink(*body, collider);
        collider.BuildShape(center, angle, scale, sink);
        collider.fixture_ = sink.fixture;
    }
    collider.broadPhasePairs_ = counting.pairs();
    broadPhasePairs_ += counting.pairs();
    collider.worldIndex_ = colliders_.size();
    collider.placedAt_ = 0;
    colliders_.push_back(&collider);
    collidersChanged_ = true;
    listsChanged_ = true;
    if (rb && rb->attachedTriggers_ > 0) WeighTriggers(*rb);
}

void PhysicsWorld::DetachCollider(Collider2D& collider) {
    if (!collider.isAttached()) return;
    Rigidbody2D* rb = collider.attachedBody_;
    // What the collider was attached as counts, not its flag now: code may have changed the flag.
    const bool wasTrigger = collider.triggerId_ >= 0;
    if (wasTrigger) {
        TriggersLike(collider).Remove(collider.triggerId_);
        collider.triggerId_ = -1;
        if (rb) --rb->attachedTriggers_;
    } else if (collider.ownBody_) {
        world_->DestroyBody(collider.ownBody_);
    } else {
        collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    }
    const bool weighed = rb && (wasTrigger || rb->attachedTriggers_ > 0);
    collider.fixture_ = nullptr;
    collider.ownBody_ = nullptr;
    collider.attachedBody_ = nullptr;
    broadPhasePairs_ -= collider.broadPhasePairs_;
    collider.broadPhasePairs_ = 0;
    // Left as a gap until the next step closes them all at once: a level unloading its
    // colliders one by one would otherwise shift the list once per collider.
    colliders_[collider.worldIndex_] = nullptr;
    ++gapsInColliders_;
    collidersChanged_ = true;
    listsChanged_ = true;
    if (weighed) WeighTriggers(*rb);
}

// Box2D weighs the fixtures it holds; a body's trigger shapes weigh as well, as they did when they
// were fixtures of it. The masses are summed in the order Box2D sums its fixtures (the newest
// first), so a body weighs to the last bit what it did then.
void PhysicsWorld::WeighTriggers(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    // Without triggers Box2D's own sum over the fixtures is right, and bodies that are not dynamic
    // have no use for the trigger sum.
    if (body.GetType() != b2_dynamicBody || rb.attachedTriggers_ == 0) {
        body.ResetMassData();
        return;
    }
    b2MassData total;
    total.mass = 0.f;
    total.center.SetZero();
    total.I = 0.f;
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        const Collider2D* collider = *it;
        if (!collider || collider->attachedBody_ != &rb) continue;
        b2MassData part;
        if (collider->triggerId_ >= 0) movingTriggers_[collider->triggerId_].Shape().ComputeMass(&part, kDensity);
        else collider->fixture_->GetMassData(&part);
        total.mass += part.mass;
        // `center` first gathers mass times centre and is divided by the total mass below. Masses
        // 1 at x = 0 and 3 at x = 4 gather 12, and 12 / 4 puts the centre at 3. The inertias are
        // simply added, since they all refer to the body's origin, as SetMassData expects.
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    // Also guards the division that follows.
    if (total.mass <= 0.f) return;
    total.center *= 1.f / total.mass;
    body.SetMassData(&total);
}

TriggerShapes& PhysicsWorld::TriggersLike(const Collider2D& trigger) {
    return trigger.attachedRigidbody() ? movingTriggers_ : staticTriggers_;
}

// Removes the null entries in one pass and renumbers the rest, since DetachCollider writes through
// `worldIndex_`. In a list of A, null, B, the index of B changes from 2 to 1. Step calls this
// first because its later loops use the entries without a null test.
void PhysicsWorld::CloseGapsInColliders() {
    if (gapsInColliders_ == 0) return;
    std::erase(colliders_, nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->worldIndex_ = i;
    gapsInColliders_ = 0;
}

void PhysicsWorld::SyncTransformsToBodies() {
    // Each setter checks its own value, but a parent moved, turned or scaled far enough can still
    // carry a child out of the world: its body, or its trigger shape, then stays where it was.
    auto inWorld = [](const Transform& transform, Vector3 position, float angle) {
        if (IsWithin(position.xy(), kMaxCoordinate) && std::isfinite(angle)) return true;
        Log::Error("'" + transform.gameObject().Path() + "' is outside the world (each coordinate within ±" +
                   std::to_string(static_cast<long>(kMaxCoordinate)) + "); its body stays where it was");
        return false;
    };
    // Both say whether the body or shape now stands where its transform is.
    auto follow = [&](b2Body& body, const Transform& transform) {
        const Vector3 position = transform.position();
        const float angle = transform.rotation() * kDegreesToRadians;
        const b2Vec2 current = body.GetPosition();
        if (current.x == position.x && current.y == position.y && body.GetAngle() == angle) return true;
        if (!inWorld(transform, position, angle)) return false;
        body.SetTransform(b2Vec2(position.x, position.y), angle);
        return true;
    };
    auto place = [&](Collider2D& trigger) {
        const Transform& transform = trigger.transform();
        const int triggerId = trigger.triggerId_;
        const Vector3 position = transform.position();
        const float angle = transform.rotation() * kDegreesToRadians;
        const b2Transform at(b2Vec2(position.x, position.y), b2Rot(angle));
        const b2Transform& current = staticTriggers_[triggerId].at;
        if (current.p == at.p && current.q.s == at.q.s && current.q.c == at.q.c) return true;
        if (!inWorld(transform, position, angle)) return false;
        staticTriggers_.Place(triggerId, at);
        // Its place in the grid is stale: until the grid is built again it finds its bodies itself.
        if (trigger.inTriggerGrid_) staticTriggersOutOfGrid_.push_back(&trigger);
        trigger.inTriggerGrid_ = false;
        return true;
    };
    for (Rigidbody2D* rb : bodies_) {
        // Asleep (see ActiveRegion), nothing of its own moves it; woken, it follows again.
        if (!rb->simulated || rb->gameObject().asleep()) continue;
        follow(*rb->body_, rb->transform());
        // A kinematic body that only code moves needs nothing from the solver; asleep, the step
        // skips it (its broad-phase box still moved with it above).
        if (rb->bodyType == RigidbodyType2D::Kinematic && rb->pendingVelocity_ == Vector2{}) rb->body_->SetAwake(false);
    }
    // Most colliders are scenery that never moves: only those whose transforms (or their
    // ancestors') changed since they were last placed are looked at.
    for (const PlacedCollider& placed : collidersWithoutBodies_) {
        if (placed.transform->movedAt() <= placed.collider->placedAt_) continue;
        Collider2D& collider = *placed.collider;
        if (collider.ownBody_ ? follow(*collider.ownBody_, *placed.transform) : place(collider)) collider.placedAt_ = Transform::moves();
    }
}

void PhysicsWorld::PlaceTriggersOnBodies() {
    for (Collider2D* collider : triggersOnBodies_)
        movingTriggers_.Place(collider->triggerId_, collider->attachedBody_->body_->GetTransform());
}

// Copies the solver's results to the objects of dynamic bodies that are awake and simulated.
void PhysicsWorld::SyncBodiesToTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body& body = *rb->body_;
        if (body.GetType() != b2_dynamicBody || !body.IsAwake() || !rb->simulated) continue;
        Transform& transform = rb->transform();
        const b2Vec2 p = body.GetPosition();
        if (!IsWithin(Vector2{p.x, p.y}, kMaxCoordinate)) {
            // A body that fell or was thrown out of the world stops there.
            Log::Error("'" + rb->gameObject().Path() + "' left the world (each coordinate within ±" +
                       std::to_string(static_cast<long>(kMaxCoordinate)) + ") and is no longer simulated");
            // The flag keeps later steps from syncing this body, and disabling it takes it out of
            // the simulation and the broad phase.
            rb->simulated = false;
            body.SetEnabled(false);
            continue;
        }
        Guarded([&] {
            // Physics is flat, so the object keeps its own depth. With frozen rotation the
            // object's rotation is left alone as well.
            transform.set_position({p.x, p.y, transform.position().z});
            if (!rb->freezeRotation) transform.set_rotation(body.GetAngle() / kDegreesToRadians);
        });
    }
}

void PhysicsWorld::Step(float deltaTime) {
    CloseGapsInColliders();
    if (deltaTime <= 0.f) {
        // Paused: nothing moves, but Box2D still settles the proxies of bodies made or removed.
        world_->Step(0.f, 8, 3);
        return;
    }
    UpdateColliderLists();
    SyncTransformsToBodies();
    world_->Step(deltaTime, 8, 3);
    SyncBodiesToTransforms();
    PlaceTriggersOnBodies();
    UpdateOverlaps();
}

void PhysicsWorld::UpdateColliderLists() {
    if (!listsChanged_) return;
    solidsOnBodies_.clear();
    triggersOnBodies_.clear();
    collidersWithoutBodies_.clear();
    for (Collider2D* collider : colliders_) {
        if (!collider->attachedBody_) {
            collidersWithoutBodies_.push_back({collider, &collider->transform()});
            continue;
        }
        if (collider->fixture_) solidsOnBodies_.push_back(collider);
        if (collider->triggerId_ >= 0) triggersOnBodies_.push_back(collider);
    }
    listsChanged_ = false;
}

void PhysicsWorld::UpdateStaticTriggerGrid() {
    if (!collidersChanged_) return;
    staticTriggersOutOfGrid_.clear();
    gridLooks_.assign(triggersOnBodies_.size(), GridLook{});
    std::vector<BoxGrid<Collider2D*>::Entry> triggers;
    for (Collider2D* collider : colliders_) {
        collider->inTriggerGrid_ = collider->triggerId_ >= 0 && !collider->attachedBody_;
        // Widened: Box2D's shape test counts shapes a hair apart as overlapping, and the grid must
        // not drop a pair before that test sees it.
        if (collider->inTriggerGrid_) triggers.push_back({Fattened(staticTriggers_[collider->triggerId_].Box()), collider});
    }
    staticTriggerGrid_.Build(std::move(triggers));
    collidersChanged_ = false;
}

void PhysicsWorld::FindStaticTriggersOverMovingOnes(std::vector<TriggerPairs::Key>& found) {
    BX_ASSERT(gridLooks_.size() == triggersOnBodies_.size(), "the looks are made again with the grid, after the lists");
    for (std::size_t i = 0; i < triggersOnBodies_.size(); ++i) {
        const Collider2D* other = triggersOnBodies_[i];
        // Asleep or not, as the static trigger's own search of the moving ones would find it.
        const TriggerShapes::Entry& otherShape = movingTriggers_[other->triggerId_];
        if (!InBroadPhase(otherShape) || !other->isActiveAndEnabled()) continue;
        GridLook& look = gridLooks_[i];
        const b2Transform& at = otherShape.at;
        // The grid's triggers stand still until they leave it: a trigger that has not moved
        // overlaps the same ones as before.
        if (!look.made || at.p != look.at.p || at.q.s != look.at.q.s || at.q.c != look.at.q.c) {
            look.overlapped.clear();
            staticTriggerGrid_.Query(otherShape.Box(), [&](const BoxGrid<Collider2D*>::Entry& entry) {
                const TriggerShapes::Entry& shape = staticTriggers_[entry.item->triggerId_];
                if (ShapesOverlap(shape.Shape(), shape.at, otherShape.Shape(), at)) look.overlapped.push_back(entry.item);
            });
            look.at = at;
            look.made = true;
        }
        for (const Collider2D* trigger : look.overlapped)
            if (trigger->inTriggerGrid_ && trigger->isActiveAndEnabled() && !trigger->gameObject().asleep())
                found.emplace_back(trigger->handle(), other->handle());
    }
}

void PhysicsWorld::FindStaticTriggerOverlaps(std::vector<TriggerPairs::Key>& found) {
    UpdateStaticTriggerGrid();
    if (staticTriggerGrid_.entries().empty()) return;
    FindStaticTriggersOverMovingOnes(found);
    for (const Collider2D* other : solidsOnBodies_) {
        const b2Fixture& fixture = *other->fixture_;
        const b2Body& body = *fixture.GetBody();
        // Out of the broad phase, as in Box2D: no trigger finds it. Asleep, it keeps its pairs
        // (KeepPairsOfSleepers).
        if (!body.IsEnabled() || !other->isActiveAndEnabled() || other->gameObject().asleep()) continue;
        staticTriggerGrid_.Query(fixture.GetAABB(0), [&](const BoxGrid<Collider2D*>::Entry& entry) {
            const Collider2D& trigger = *entry.item;
            if (!trigger.inTriggerGrid_ || !trigger.isActiveAndEnabled()) return;
            const TriggerShapes::Entry& shape = staticTriggers_[trigger.triggerId_];
            if (ShapesOverlap(shape.Shape(), shape.at, *fixture.GetShape(), body.GetTransform()))
                found.emplace_back(trigger.handle(), other->handle());
        });
    }
}

void PhysicsWorld::UpdateOverlaps() {
    // The colliders overlapping one trigger, other than those the grid finds: solid ones from
    // Box2D's broad phase, other triggers from the trigger shapes'.
    struct Search final : b2QueryCallback {
        Collider2D* trigger = nullptr;
        const TriggerShapes::Entry* shape = nullptr;
        std::vector<TriggerPairs::Key>* found = nullptr;
        bool ReportFixture(b2Fixture* candidate) override {
            Consider(*ColliderOf(candidate), *candidate->GetShape(), candidate->GetBody()->GetTransform());
            return true;
        }
        bool operator()(const TriggerShapes::Entry& candidate) {
            if (candidate.collider != trigger && InBroadPhase(candidate)) Consider(*candidate.collider, candidate.Shape(), candidate.at);
            return true;
        }
        void Consider(Collider2D& other, const b2Shape& otherShape, const b2Transform& otherAt) {
            if (!other.isActiveAndEnabled()) return;
            // Static scenery never enters a trigger: one of the two must move with a body.
            if (!trigger->attachedRigidbody() && !other.attachedRigidbody()) return;
            if (ShapesOverlap(shape->Shape(), shape->at, otherShape, otherAt)) found->push_back({trigger->handle(), other.handle()});
        }
    };

    std::vector<TriggerPairs::Key> overlapping;
    FindStaticTriggerOverlaps(overlapping);
    Search search;
    search.found = &overlapping;
    // The static triggers in the grid make no search of their own: the grid finds their pairs.
    for (const std::vector<Collider2D*>* triggers : {&triggersOnBodies_, &staticTriggersOutOfGrid_})
        for (Collider2D* trigger : *triggers) {
            // A flag changed since the collider was attached takes effect when it is attached again.
            if (!trigger->isActiveAndEnabled() || trigger->gameObject().asleep()) continue;
            search.trigger = trigger;
            search.shape = &TriggersLike(*trigger)[trigger->triggerId_];
            const b2AABB box = search.shape->Box();
            movingTriggers_.Query(box, search);
            if (!trigger->inTriggerGrid_) world_->QueryAABB(&search, box);
            if (trigger->attachedBody_) staticTriggers_.Query(box, search);
        }

    KeepPairsOfSleepers(overlapping);
    const TriggerPairs::Changes changes = pairs_.Update(overlapping);
    auto deliver = [](const TriggerPairs::Key& key, bool entering) {
        auto* trigger = static_cast<Collider2D*>(ObjectTable::Resolve(key.first));
        auto* other = static_cast<Collider2D*>(ObjectTable::Resolve(key.second));
        if (trigger && other && trigger->isActiveAndEnabled()) Deliver(*trigger, *other, entering);
    };
    for (const TriggerPairs::Key& key : changes.exited) deliver(key, false);
    for (const TriggerPairs::Key& key : changes.entered) deliver(key, true);
}

void PhysicsWorld::KeepPairsOfSleepers(std::vector<TriggerPairs::Key>& found) const {
    pairs_.ForEachKey([&found](const TriggerPairs::Key& key) {
        const auto* trigger = static_cast<const Collider2D*>(ObjectTable::Resolve(key.first));
        const auto* other = static_cast<const Collider2D*>(ObjectTable::Resolve(key.second));
        if (!trigger || !other || !trigger->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
        // The searches skipped: each trigger's own, and those of solids on bodies in the grid.
        const bool searcherAsleep =
            trigger->gameObject().asleep() || (trigger->inTriggerGrid_ && other->fixture_ && other->gameObject().asleep());
        if (searcherAsleep) found.push_back(key);
    });
}

// Calls the handler on each active component of the trigger's object. The components are copied to
// references first, since a handler may add or destroy components, and both sides are looked up
// again before each call.
void PhysicsWorld::Deliver(Collider2D& trigger, Collider2D& other, bool entering) {
    GameObject& object = trigger.gameObject();
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object.components()) receivers.emplace_back(c.get());
    const Ref<Collider2D> otherRef(other);
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        Collider2D* target = otherRef.get();
        if (!component || !target || !component->isActiveAndEnabled()) continue;
        Guarded(*component, entering ? "OnTriggerEnter2D" : "OnTriggerExit2D", [&] {
            if (entering) component->OnTriggerEnter2D(*target);
            else component->OnTriggerExit2D(*target);
        });
    }
}

void PhysicsWorld::ScriptEnter(Collider2D& trigger, Collider2D& other) {
    // Delivers only if the pair table accepts the entry as new.
    if (pairs_.ScriptEnter({trigger.handle(), other.handle()})) Deliver(trigger, other, true);
}

void PhysicsWorld::ScriptExit(Collider2D& trigger, Collider2D& other) {
    // The pair is recorded as ended before the handlers run. Unlike ScriptEnter, the call is
    // delivered whatever the table held.
    pairs_.ScriptExit({trigger.handle(), other.handle()});
    Deliver(trigger, other, false);
}

// Returns the nearest active solid collider on a layer in the mask, or an empty hit if there is
// none. Triggers are not fixtures, so the ray passes through them.
RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const {
    RequireWithin("the ray's origin", origin, kMaxCoordinate);
    RequireWithin("the ray's direction", direction, std::numeric_limits<float>::max());
    const Vector2 unit = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (unit == Vector2{} || !(distance > 0.f)) return {};
    // A ray ends at the far side of the world.
    const float length = std::min(distance, 2.f * kMaxCoordinate);
    struct Callback final : b2RayCastCallback {
        LayerMask mask;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* collider = ColliderOf(fixture);
            // For Box2D, -1 means to ignore this fixture and carry on with the ray at its present
            // length.
            if (!collider->isActiveAndEnabled() || !mask.Contains(collider->gameObject().layer())) return -1.f;
            hit.collider = collider;
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
            hit.fraction = fraction;
            // Shortens the ray to this hit, so later reports can only be nearer and the last one
            // stored is the closest. After a hit at 0.6, one at 0.4 replaces it, while one at 0.8
            // is not reported.
            return fraction;
        }
    } callback;
    callback.mask = mask;
    const Vector2 end = origin + unit * length;
    // Too short to leave its starting point at this distance from the origin of the world.
    if (end == origin) return {};
    world_->RayCast(&callback, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    // The fraction is relative to the shortened length: 0.25 of a ray 40 long is a distance of 10.
    if (callback.hit) callback.hit.distance = callback.hit.fraction * length;
    return callback.hit;
}

// Returns the active colliders on the mask's layers that touch the circle, solid ones first, then
// static triggers, then triggers on bodies. Each search starts from the circle's bounding box and
// confirms with the shapes, as a box can overlap where the circle does not.
std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const {
    RequireWithin("the circle's centre", center, kMaxCoordinate);
    RequireInRange("the circle's radius", radius, 0.f, kMaxSize);
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform at(b2Vec2(center.x, center.y), b2Rot(0.f));
    struct Query final : b2QueryCallback {
        const b2CircleShape* circle = nullptr;
        b2Transform at;
        LayerMask mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = ColliderOf(fixture);
            if (collider->isActiveAndEnabled() && mask.Contains(collider->gameObject().layer()) &&
                ShapesOverlap(*circle, at, *fixture->GetShape(), fixture->GetBody()->GetTransform()))
                found.push_back(collider);
            return true;
        }
    } query;
    query.circle = &circle;
    query.at = at;
    query.mask = mask;
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    world_->QueryAABB(&query, box);
    auto consider = [&](const TriggerShapes::Entry& entry) {
        // Applies the fixture query's tests to trigger shapes, and also leaves out triggers on
        // disabled bodies, whose fixtures Box2D would not report either.
        if (InBroadPhase(entry) && entry.collider->isActiveAndEnabled() && mask.Contains(entry.collider->gameObject().layer()) &&
            ShapesOverlap(circle, at, entry.Shape(), entry.at))
            query.found.push_back(entry.collider);
        return true;
    };
    staticTriggers_.Query(box, consider);
    movingTriggers_.Query(box, consider);
    return query.found;
}

// These static calls forward to the current engine's physics world, so they need a running engine.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    return Engine::Current().physics().Raycast(origin, direction, distance, mask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    return Engine::Current().physics().OverlapCircleAll(center, radius, mask);
}
Vector2 Physics2D::gravity() { return Engine::Current().physics().gravity(); }
void Physics2D::set_gravity(Vector2 gravity) { Engine::Current().physics().set_gravity(gravity); }

}  // namespace engine
