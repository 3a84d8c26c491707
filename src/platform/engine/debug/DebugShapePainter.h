#pragma once

#include <span>

#include "platform/engine/debug/DebugShape.h"
#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/CameraView.h"
#include "platform/engine/rendering/Image.h"

namespace engine {

// Draws debug shapes over a frame in their colours: each wire box as a one-pixel outline, each line
// one pixel wide, each label in the font (left out without one).
class DebugShapePainter {
public:
    static void Paint(Image& target, const CameraView& view, std::span<const DebugShape> shapes, const BitmapFont* font = nullptr);
};

}  // namespace engine
