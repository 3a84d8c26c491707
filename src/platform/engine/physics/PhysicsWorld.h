#pragma once

#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/physics/BoxGrid.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/physics/RaycastHit2D.h"
#include "platform/engine/physics/TriggerPairs.h"
#include "platform/engine/physics/TriggerShapes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The Box2D world of the engine, the bodies and fixtures of the enabled physics components, and
// the trigger overlaps it reports after each step. Trigger shapes are kept beside Box2D's world,
// not in it (see TriggerShapes).
class PhysicsWorld {
public:
    PhysicsWorld(const Layers& layers, std::size_t maxBroadPhasePairs = kMaxBroadPhasePairs);
    ~PhysicsWorld();

    [[nodiscard]] Vector2 gravity() const;
    // Each component within ±kMaxGravity, else ArgumentError.
    void set_gravity(Vector2 gravity);

    // One physics step: Transforms moved by code go to their bodies, the world steps, dynamic
    // bodies go back to their Transforms, then trigger entries and exits are delivered.
    void Step(float deltaTime);

    [[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const;
    // Solid and trigger colliders of active objects overlapping a circle: the solid ones first.
    [[nodiscard]] std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const;

    // Scripted entries and exits (scenarios): delivered now, as the step would. A scripted pair
    // stays entered until scripted out, or until the bodies have overlapped and separated.
    void ScriptEnter(Collider2D& trigger, Collider2D& other);
    void ScriptExit(Collider2D& trigger, Collider2D& other);

    // Refuses (ArgumentError) a body whose place, gravity scale or velocity is out of range.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    // Refuses (ArgumentError naming the collider and the limit) a collider whose place or size
    // is outside the ranges of EngineLimits.h, or that would bring the broad phase's pairs over
    // its budget (kMaxBroadPhasePairs unless the engine was made with another); nothing of it is
    // then made.
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);

    // Box2D's world, for framework queries that search its tree directly (the controller's probe).
    [[nodiscard]] const b2World& box2dWorld() const { return *world_; }

    [[nodiscard]] std::size_t OverlapCount() const { return pairs_.size(); }
    // The broad-phase pairs counted for the attached colliders (Box2D's and the trigger shapes'),
    // held under the budget.
    [[nodiscard]] std::size_t BroadPhasePairs() const { return broadPhasePairs_; }

private:
    void SyncTransformsToBodies();
    void SyncBodiesToTransforms();
    void PlaceTriggersOnBodies();
    void UpdateOverlaps();
    // Static triggers against solid colliders and triggers on bodies: each of those looks in the
    // static triggers' grid.
    void FindStaticTriggerOverlaps(std::vector<TriggerPairs::Key>& found);
    void FindStaticTriggersOverMovingOnes(std::vector<TriggerPairs::Key>& found);
    void UpdateStaticTriggerGrid();
    void UpdateColliderLists();
    // The searches of colliders on sleeping objects (see ActiveRegion) are not made: their pairs
    // stay as they were until they wake.
    void KeepPairsOfSleepers(std::vector<TriggerPairs::Key>& found) const;
    void WeighTriggers(Rigidbody2D& body);
    // The set a trigger's shape is in: the moving triggers for one on a body.
    TriggerShapes& TriggersLike(const Collider2D& trigger);
    void CloseGapsInColliders();
    void ReattachCollidersBelow(Rigidbody2D& body);
    static void Deliver(Collider2D& trigger, Collider2D& other, bool entering);

    const Layers& layers_;
    std::unique_ptr<b2World> world_;
    // Apart, because a trigger without a body can pair only with triggers on bodies: it need
    // not search the others.
    TriggerShapes staticTriggers_;
    TriggerShapes movingTriggers_;
    std::vector<Rigidbody2D*> bodies_;
    // In the order they were attached; a detached one leaves a null until the next step.
    std::vector<Collider2D*> colliders_;
    std::size_t gapsInColliders_ = 0;
    TriggerPairs pairs_;
    // Built again when colliders come or go. A static trigger moved since finds its bodies
    // through Box2D's broad phase, as a trigger on a body does.
    BoxGrid<Collider2D*> staticTriggerGrid_;
    // Static triggers moved since the grid was built, in the order they moved.
    std::vector<Collider2D*> staticTriggersOutOfGrid_;
    // Built again at a step's start when colliders came or went, in the order they were attached.
    std::vector<Collider2D*> solidsOnBodies_;
    std::vector<Collider2D*> triggersOnBodies_;
    // Each with its object's transform, which lives as long as the collider is attached.
    struct PlacedCollider {
        Collider2D* collider;
        const Transform* transform;
    };
    std::vector<PlacedCollider> collidersWithoutBodies_;
    // For each trigger on a body, the grid's triggers its shape overlapped where it last stood.
    struct GridLook {
        b2Transform at{b2Vec2(0.f, 0.f), b2Rot(0.f)};
        bool made = false;
        std::vector<Collider2D*> overlapped;
    };
    std::vector<GridLook> gridLooks_;
    bool collidersChanged_ = true;
    bool listsChanged_ = true;
    std::size_t maxBroadPhasePairs_;
    std::size_t broadPhasePairs_ = 0;
};

// Static queries of the running engine's physics world, as game code uses them.
class Physics2D {
public:
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask = LayerMask::Everything());
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = LayerMask::Everything());
    [[nodiscard]] static Vector2 gravity();
    static void set_gravity(Vector2 gravity);
};

}  // namespace engine
