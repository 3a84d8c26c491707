/*
 * Turns non-finite readings into 0 before clamping, since std::clamp would let NaN through.
 */
#include "platform/engine/input/InputFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputFrame::SetAxis(InputAxis axis, float value) {
    axes[static_cast<std::size_t>(axis)] = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
}

}  // namespace engine
