/*
 * Holds one raycast's result; the default, with a null collider, tests false and means no hit.
 */
#pragma once

#include "platform/engine/core/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.f;
    float fraction = 0.f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
