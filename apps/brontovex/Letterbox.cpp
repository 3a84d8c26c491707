/*
 * Fits the fixed-size game picture into an output at a whole scale, and uses the resulting
 * rectangle to convert points both ways.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/rendering/Renderer.h"

namespace brontovex {

namespace {

constexpr int kWidth = engine::Renderer::kWidth;
constexpr int kHeight = engine::Renderer::kHeight;

}  // namespace

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    // Whole division rounds down and the tighter side decides: room for 3.5 pictures across and
    // 2.2 down gives scale 2. The scale never drops below 1, so a smaller output gets negative
    // offsets and cuts the picture's edges.
    const int scale = std::max(1, std::min(outputWidth / kWidth, outputHeight / kHeight));
    return {(outputWidth - kWidth * scale) / 2, (outputHeight - kHeight * scale) / 2, kWidth * scale, kHeight * scale};
}

std::optional<engine::Vector2> Letterbox::ToFramebuffer(float x, float y) const {
    if (!std::isfinite(x) || !std::isfinite(y) || width <= 0 || height <= 0) return std::nullopt;
    const float fx = (x - static_cast<float>(left)) * static_cast<float>(kWidth) / static_cast<float>(width);
    const float fy = (y - static_cast<float>(top)) * static_cast<float>(kHeight) / static_cast<float>(height);
    // The far edges are excluded, so a result cut to whole numbers is a valid pixel position.
    if (fx < 0.f || fy < 0.f || fx >= static_cast<float>(kWidth) || fy >= static_cast<float>(kHeight)) return std::nullopt;
    return engine::Vector2{fx, fy};
}

engine::Vector2 Letterbox::ToOutput(engine::Vector2 pixel) const {
    return {static_cast<float>(left) + pixel.x * static_cast<float>(width) / static_cast<float>(kWidth),
            static_cast<float>(top) + pixel.y * static_cast<float>(height) / static_cast<float>(kHeight)};
}

}  // namespace brontovex
