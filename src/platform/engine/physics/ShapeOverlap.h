#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

namespace engine {

// Whether two shapes overlap: always the answer of Box2D's b2TestOverlap. Circles against circles
// and against polygons, the shapes of most colliders, are measured directly, and Box2D's general
// distance search runs only when the shapes are about to touch.
[[nodiscard]] bool ShapesOverlap(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB);

}  // namespace engine
