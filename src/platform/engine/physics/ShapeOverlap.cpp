#include "platform/engine/physics/ShapeOverlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

float Size(b2Vec2 v) { return std::abs(v.x) + std::abs(v.y); }

// How far a direct measure must lie from the touching distance to be trusted: well beyond the
// rounding of these sums and of Box2D's search, a few parts in ten million of the largest
// coordinate they handle.
float Tolerance(float magnitude) { return 1e-5f * (1.f + magnitude); }

// The answer when `distance` between the shapes' cores is clearly below or above `reach` (their
// radii together); none when it is too close to call.
std::optional<bool> Judge(float distance, float reach, float tolerance) {
    if (distance < reach - tolerance) return true;
    if (distance > reach + tolerance) return false;
    return std::nullopt;
}

std::optional<bool> CircleAndCircle(const b2CircleShape& a, const b2Transform& atA, const b2CircleShape& b, const b2Transform& atB) {
    const float reach = a.m_radius + b.m_radius;
    const b2Vec2 centerA = b2Mul(atA, a.m_p);
    const b2Vec2 centerB = b2Mul(atB, b.m_p);
    return Judge(b2Distance(centerA, centerB), reach, Tolerance(Size(atA.p) + Size(a.m_p) + Size(atB.p) + Size(b.m_p) + reach));
}

// The distance from a point to a convex polygon's core, in the polygon's frame; 0 inside.
float DistanceToPolygon(const b2PolygonShape& polygon, b2Vec2 point) {
    float separation = -b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i) separation = std::max(separation, b2Dot(polygon.m_normals[i], point - polygon.m_vertices[i]));
    if (separation <= 0.f) return 0.f;
    float nearest = b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 from = polygon.m_vertices[i];
        const b2Vec2 edge = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0] - from;
        const float along = std::clamp(b2Dot(point - from, edge) / b2Dot(edge, edge), 0.f, 1.f);
        nearest = std::min(nearest, b2Distance(point, from + along * edge));
    }
    return nearest;
}

std::optional<bool> CircleAndPolygon(const b2CircleShape& circle, const b2Transform& atCircle, const b2PolygonShape& polygon,
                                     const b2Transform& atPolygon) {
    const float reach = circle.m_radius + polygon.m_radius;
    const b2Vec2 center = b2MulT(atPolygon, b2Mul(atCircle, circle.m_p));
    const float magnitude = Size(atCircle.p) + Size(circle.m_p) + Size(atPolygon.p) + Size(center) + reach;
    return Judge(DistanceToPolygon(polygon, center), reach, Tolerance(magnitude));
}

std::optional<bool> Measure(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB) {
    const bool circleA = a.GetType() == b2Shape::e_circle;
    const bool circleB = b.GetType() == b2Shape::e_circle;
    if (circleA && circleB) return CircleAndCircle(static_cast<const b2CircleShape&>(a), atA, static_cast<const b2CircleShape&>(b), atB);
    if (circleA && b.GetType() == b2Shape::e_polygon)
        return CircleAndPolygon(static_cast<const b2CircleShape&>(a), atA, static_cast<const b2PolygonShape&>(b), atB);
    if (circleB && a.GetType() == b2Shape::e_polygon)
        return CircleAndPolygon(static_cast<const b2CircleShape&>(b), atB, static_cast<const b2PolygonShape&>(a), atA);
    return std::nullopt;
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB) {
    if (const std::optional<bool> measured = Measure(a, atA, b, atB)) return *measured;
    return b2TestOverlap(&a, 0, &b, 0, atA, atB);
}

}  // namespace engine
