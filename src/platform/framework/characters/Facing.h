#pragma once

#include "platform/engine/core/Transform.h"

namespace framework {

// A character faces right while its horizontal scale is positive; turning mirrors the object
// (sprite, colliders and children alike).
inline bool IsFacingRight(const engine::Transform& transform) { return transform.localScale().x >= 0.f; }

inline void FaceDirection(engine::Transform& transform, bool right) {
    engine::Vector3 scale = transform.localScale();
    if ((scale.x >= 0.f) == right) return;
    scale.x = -scale.x;
    transform.set_localScale(scale);
}

}  // namespace framework
