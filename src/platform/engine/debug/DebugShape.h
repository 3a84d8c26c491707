#pragma once

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vector3.h"

namespace engine {

enum class DebugShapeKind { WireBox, Line, SolidBox, Label };

// One shape a component asked to be drawn over the game for one frame; world units. A box
// (outlined for WireBox, filled for SolidBox) is centred on `center`; a line runs from `center`
// to `center + size`; a label's text is centred just above `center`.
struct DebugShape {
    DebugShapeKind kind = DebugShapeKind::WireBox;
    Vector3 center;
    Vector3 size;
    Color color;
    std::string text = {};

    bool operator==(const DebugShape&) const = default;
};

}  // namespace engine
