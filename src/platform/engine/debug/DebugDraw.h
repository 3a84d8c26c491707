#pragma once

#include <span>
#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vector3.h"
#include "platform/engine/debug/DebugShape.h"

namespace engine {

// Debug drawing: a global switch, and the shapes components submit while it is on. Shapes last
// one frame: the first submission of a new frame drops those of the frame before. Drawing them
// is the renderer's business; nothing here affects play.
class DebugDraw {
public:
    static bool Enabled() { return enabled_; }
    // Switching (on or off) drops the shapes gathered so far.
    static void SetEnabled(bool enabled);

    // Ignored while debug drawing is off.
    static void WireBox(Vector3 center, Vector3 size, Color color);
    static void SolidBox(Vector3 center, Vector3 size, Color color);
    static void Line(Vector3 from, Vector3 to, Color color);
    // A line of text centred just above a point of the world.
    static void Label(Vector3 at, std::string text, Color color);

    // The shapes of the frame being run, or of the last frame run when called between frames.
    static std::span<const DebugShape> Shapes();

private:
    static void Submit(const DebugShape& shape);

    static inline bool enabled_ = false;
};

}  // namespace engine
