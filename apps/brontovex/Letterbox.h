#pragma once

#include <optional>

#include "platform/engine/core/Vector2.h"

namespace brontovex {

// Where the framebuffer shows in a window: the largest whole multiple of it that fits, centred,
// black bars elsewhere. Window output pixels.
struct Letterbox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    static Letterbox Fit(int outputWidth, int outputHeight);
    // The framebuffer pixel under a point of the output; nothing on the bars or outside.
    std::optional<engine::Vector2> ToFramebuffer(float x, float y) const;
    // The point of the output over a framebuffer point.
    engine::Vector2 ToOutput(engine::Vector2 pixel) const;
};

}  // namespace brontovex
