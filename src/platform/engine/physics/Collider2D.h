#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/FieldChecks.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

// A 2D collision shape. A trigger reports bodies entering and leaving it to its own object's
// OnTriggerEnter2D / OnTriggerExit2D; a solid one blocks ray casts and bodies.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    // Within ±kMaxCoordinate on each axis.
    Vector2 offset;

    Collider2D() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("isTrigger", &Collider2D::isTrigger);
        t.Field("offset", &Collider2D::offset, Within(kMaxCoordinate));
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override;

    // The body this collider moves with, if any (static scenery has none).
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
    // Whether the physics world holds its shape: a solid one as a Box2D fixture, a trigger among
    // the world's trigger shapes (Box2D never sees triggers).
    [[nodiscard]] bool isAttached() const { return fixture_ || triggerId_ >= 0; }
    // The Box2D fixture of an attached solid collider; none for a trigger.
    [[nodiscard]] b2Fixture* fixture() const { return fixture_; }

    // The shape in the body's frame: `center` and `angle` place it, `scale` sizes it.
    virtual void BuildShape(Vector2 center, float angle, Vector2 scale, class ShapeSink& sink) const = 0;

private:
    friend class PhysicsWorld;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;
    Rigidbody2D* attachedBody_ = nullptr;
    // Its id among the world's trigger shapes, while an attached trigger.
    int triggerId_ = -1;
    // The broad-phase pairs counted when it was attached (see kMaxBroadPhasePairs).
    std::size_t broadPhasePairs_ = 0;
    // Its place in the world's list of colliders.
    std::size_t worldIndex_ = 0;
    // A static trigger whose bodies the world finds through its grid of static triggers.
    bool inTriggerGrid_ = false;
    // The Transform::moves() at which its own body or its static trigger shape last followed its
    // transform.
    std::uint64_t placedAt_ = 0;
};

// Receives the Box2D shape a collider builds.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Add(const b2Shape& shape) = 0;
};

}  // namespace engine
