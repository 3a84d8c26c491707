#pragma once

#include <vector>

#include "platform/engine/core/Vector2.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/physics/RaycastHit2D.h"

class b2Fixture;
class b2World;

namespace engine {
class Collider2D;
}

namespace framework {

// The solid colliders around one move of a controller, found with one broad-phase query, and
// ray casts against those alone. A cast whose segment lies inside the gathered area finds
// exactly what Physics2D::Raycast would (the nearest solid collider of an active object on a
// layer of the mask), without walking the broad phase again for each ray: a controller casts
// six or more rays a frame in the same small area.
class PlatformProbe {
public:
    struct Area {
        engine::Vector2 min;
        engine::Vector2 max;
    };

    // Gathers the solid colliders on layers of `mask` whose boxes touch `area`, from the running
    // engine's physics world, for the character that `anyCollider` belongs to; without one, every
    // cast goes to Physics2D::Raycast.
    void Gather(const engine::Collider2D* anyCollider, Area area, engine::LayerMask mask);
    // Like Physics2D::Raycast, for a segment inside the gathered area and a mask within the
    // gathered one.
    engine::RaycastHit2D Raycast(engine::Vector2 origin, engine::Vector2 direction, float distance, engine::LayerMask mask) const;

private:
    struct Candidate {
        b2Fixture* fixture;
        engine::Collider2D* collider;
        int layer;
    };

    std::vector<Candidate> candidates_;
    bool gathered_ = false;
    Area area_;
    engine::LayerMask mask_;
};

}  // namespace framework
