#pragma once

#include "platform/engine/core/Vector2.h"

namespace engine {

// A rectangle in screen pixels, from the top-left corner with y growing downwards.
struct UIRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    Vector2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const UIRect&) const = default;
};

}  // namespace engine
