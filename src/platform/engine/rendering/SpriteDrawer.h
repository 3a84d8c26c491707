#pragma once

#include <vector>

#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/SpriteFrame.h"

namespace engine {

struct SpriteDrawOptions {
    // Target pixels per sprite pixel; 1 draws the sprite pixel for pixel.
    float scale = 1.f;
    bool flipX = false;
    bool flipY = false;
    // Multiplies every channel; white with alpha 255 draws the sprite as it is.
    Rgba tint = PackRgba(255, 255, 255, 255);
};

// Draws sprite frames into an opaque target, clipped to it. At scale 1 it works run by run:
// opaque runs are copied whole, partly transparent ones blended, transparent pixels skipped.
// Other scales sample the nearest sprite pixel.
class SpriteDrawer {
public:
    // Places the frame's pivot at (x, y), target pixels from the top-left corner.
    void Draw(Image& target, const SpriteFrame& frame, float x, float y, const SpriteDrawOptions& options);
    // Places the frame's top-left corner at (left, top), drawn pixel for pixel.
    void DrawAt(Image& target, const SpriteFrame& frame, int left, int top, const SpriteDrawOptions& options);

private:
    void DrawScaled(Image& target, const SpriteFrame& frame, float left, float top, const SpriteDrawOptions& options);

    std::vector<Rgba> tinted_;
};

}  // namespace engine
