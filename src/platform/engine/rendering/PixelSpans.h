#pragma once

#include "platform/engine/rendering/Image.h"

namespace engine {

// The per-pixel work of drawing, on spans of one row. The target is opaque: what is written has
// alpha 255. Integer arithmetic throughout, so every machine draws the same pixels.
struct PixelSpans {
    // Source over destination by the source's alpha.
    static void Blend(Rgba* destination, const Rgba* source, int count);
    // Each channel (alpha included) multiplied by the tint's, rounded.
    static void Tint(Rgba* destination, const Rgba* source, int count, Rgba tint);
    // The pixels reversed (for sprites flipped along x).
    static void Reverse(Rgba* destination, const Rgba* source, int count);
};

}  // namespace engine
