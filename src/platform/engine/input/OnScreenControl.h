#pragma once

#include <string>

#include "platform/engine/core/Vector2.h"

namespace engine {

// A place on the screen that a finger or the mouse presses (a touch arrow, a jump button): a
// rectangle in framebuffer pixels (480×270, from the top-left corner).
struct OnScreenControl {
    std::string name;
    float left = 0.f;
    float top = 0.f;
    float width = 0.f;
    float height = 0.f;

    // Left and top edges inside, right and bottom edges outside.
    bool Contains(Vector2 point) const { return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height; }
};

}  // namespace engine
