#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Color.h"
#include "platform/engine/rendering/Image.h"

namespace engine {

// A colour of 0..1 channels as the bytes drawing uses (out-of-range and non-finite values clamp).
inline Rgba ToRgba(const Color& c) {
    auto byte = [](float v) {
        const float clamped = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
        return static_cast<std::uint8_t>(std::lround(clamped * 255.f));
    };
    return PackRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

}  // namespace engine
