/*
 * Answers a controller's ray casts from a short list of fixtures instead of searching the physics
 * world for each ray. Gather must run first in every move: it replaces the list and remembers the
 * area and mask it covers, and Raycast then tests each listed fixture exactly. The list holds
 * plain pointers and is filtered only when gathered, so it serves one move and should not be kept
 * across changes to the colliders.
 */
#include "platform/framework/characters/PlatformProbe.h"

#include <box2d/box2d.h>

#include <cassert>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace framework {

namespace {

// The engine keeps each fixture's collider in the fixture's user data, which Box2D holds as an integer.
// NOLINTNEXTLINE(performance-no-int-to-ptr): that integer is the collider's address
engine::Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<engine::Collider2D*>(fixture->GetUserData().pointer); }

}  // namespace

void PlatformProbe::Gather(const engine::Collider2D* anyCollider, Area area, engine::LayerMask mask) {
    candidates_.clear();
    area_ = area;
    mask_ = mask;
    gathered_ = anyCollider != nullptr;
    if (!gathered_) return;
    struct Query final : b2QueryCallback {
        std::vector<Candidate>* found = nullptr;
        engine::LayerMask mask;
        bool ReportFixture(b2Fixture* fixture) override {
            engine::Collider2D* collider = ColliderOf(fixture);
            // Returning true keeps the query going. A sensor or an inactive collider is passed
            // over, not a reason to stop looking.
            if (fixture->IsSensor() || !collider->isActiveAndEnabled()) return true;
            const int layer = collider->gameObject().layer();
            if (mask.Contains(layer)) found->push_back({fixture, collider, layer});
            return true;
        }
    } query;
    query.found = &candidates_;
    query.mask = mask;
    b2AABB box;
    box.lowerBound.Set(area.min.x, area.min.y);
    box.upperBound.Set(area.max.x, area.max.y);
    // Box2D compares enlarged boxes here, so fixtures slightly outside the area can be listed, and
    // a chain shape can be listed once for each child touched. Neither changes a result, because
    // Raycast tests the real shapes and keeps the nearest hit.
    engine::Engine::Current().physics().box2dWorld().QueryAABB(&query, box);
}

engine::RaycastHit2D PlatformProbe::Raycast(engine::Vector2 origin, engine::Vector2 direction, float distance,
                                            engine::LayerMask mask) const {
    if (!gathered_) return engine::Physics2D::Raycast(origin, direction, distance, mask);
    // A layer left out of the gathered mask has no candidates, so a cast against it would report
    // empty space where there may be a wall.
    assert((mask.value & ~mask_.value) == 0 && "a probe casts only against the layers it gathered");
    const engine::Vector2 unit = direction.Normalized();
    // Written as a negated comparison so that a NaN distance also ends here with an empty hit, as
    // zero and negative ones do.
    if (unit == engine::Vector2{} || !(distance > 0.f)) return {};
    const float length = std::isfinite(distance) ? distance : 1e6f;
    const engine::Vector2 end = origin + unit * length;
    assert(std::fmin(origin.x, end.x) >= area_.min.x && std::fmax(origin.x, end.x) <= area_.max.x &&
           std::fmin(origin.y, end.y) >= area_.min.y && std::fmax(origin.y, end.y) <= area_.max.y &&
           "a probe's rays stay inside the area it gathered");
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(end.x, end.y);
    input.maxFraction = 1.f;
    engine::RaycastHit2D hit;
    for (const Candidate& candidate : candidates_) {
        if (!mask.Contains(candidate.layer)) continue;
        const int children = candidate.fixture->GetShape()->GetChildCount();
        for (int child = 0; child < children; ++child) {
            b2RayCastOutput output;
            // With a first hit at fraction 0.6, a fixture at 0.8 is no longer reached, while one
            // at 0.3 replaces the hit. The order of the candidates therefore does not decide which
            // is nearest.
            if (!candidate.fixture->RayCast(&output, input, child)) continue;
            // Later hits must be nearer: the segment is cut at the nearest hit so far.
            input.maxFraction = output.fraction;
            hit.collider = candidate.collider;
            hit.normal = {output.normal.x, output.normal.y};
            hit.fraction = output.fraction;
        }
    }
    if (hit) {
        // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a ray 2 units long is a
        // distance of 0.5.
        const b2Vec2 point = (1.f - hit.fraction) * input.p1 + hit.fraction * input.p2;
        hit.point = {point.x, point.y};
        hit.distance = hit.fraction * length;
    }
    return hit;
}

}  // namespace framework
