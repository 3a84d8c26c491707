#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/core/Vector2.h"
#include "platform/engine/input/InputAction.h"

namespace engine {

// Everything the player does in one frame, device-independent: which actions are held, where
// each axis stands, and where the primary pointer (the first finger, else the mouse with its left
// button held) presses the screen. A run is its seed and one of these per frame.
struct InputFrame {
    std::uint32_t held = 0;
    std::array<float, kInputAxisCount> axes{};
    // In framebuffer pixels from the top-left corner, while it is down.
    std::optional<Vector2> pointer;

    bool IsHeld(InputAction action) const { return (held >> static_cast<int>(action)) & 1u; }
    void SetHeld(InputAction action, bool down) {
        const std::uint32_t bit = 1u << static_cast<int>(action);
        held = down ? held | bit : held & ~bit;
    }
    float Axis(InputAxis axis) const { return axes[static_cast<std::size_t>(axis)]; }
    // Clamped to -1..1; anything not finite counts as 0.
    void SetAxis(InputAxis axis, float value);

    bool operator==(const InputFrame&) const = default;
};

}  // namespace engine
