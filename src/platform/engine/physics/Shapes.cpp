/*
 * Builds the Box2D shape of a box or circle collider and hands it to the sink, one shape per call.
 * The raw size is checked before the scaled one, and both before any shape is made.
 */
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"

namespace engine {

namespace {
constexpr float kMinimumExtent = 0.005f;
}

void BoxCollider2D::BuildShape(Vector2 center, float angle, Vector2 scale, ShapeSink& sink) const {
    RequirePositiveUpTo("size", size, kMaxSize);
    RequireWithin("size × scale", Vector2{size.x * scale.x, size.y * scale.y}, kMaxSize);
    b2PolygonShape box;
    // The absolute value lets a mirroring scale through: size 2 at scale -3 gives a half width of
    // 3. A scale of zero gives kMinimumExtent.
    const float halfWidth = std::max(std::abs(size.x * scale.x) * 0.5f, kMinimumExtent);
    const float halfHeight = std::max(std::abs(size.y * scale.y) * 0.5f, kMinimumExtent);
    box.SetAsBox(halfWidth, halfHeight, b2Vec2(center.x, center.y), angle);
    sink.Add(box);
}

void CircleCollider2D::BuildShape(Vector2 center, float, Vector2 scale, ShapeSink& sink) const {
    RequirePositiveUpTo("radius", radius, kMaxSize);
    RequireWithin("radius × scale", radius * std::max(std::abs(scale.x), std::abs(scale.y)), kMaxSize);
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    // A circle cannot stretch, so the larger axis scale wins: radius 0.5 at scale (2, -3) gives
    // 1.5.
    circle.m_radius = std::max(radius * std::max(std::abs(scale.x), std::abs(scale.y)), kMinimumExtent);
    sink.Add(circle);
}

}  // namespace engine
