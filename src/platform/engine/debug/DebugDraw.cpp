/*
 * Collects debug shapes in one process-wide list tagged with the engine's routine frame number.
 * The public drawing calls pack their arguments into a DebugShape and hand it to Submit, which
 * empties the list when the frame number has moved on. Shapes compares the same number before
 * handing the list out.
 */
#include "platform/engine/debug/DebugDraw.h"

#include <cstdint>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {

struct FrameShapes {
    std::int64_t frame = -1;
    std::vector<DebugShape> shapes;
};

FrameShapes& Gathered() {
    static FrameShapes gathered;
    return gathered;
}

}  // namespace

void DebugDraw::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Gathered() = {};
}

void DebugDraw::WireBox(Vector3 center, Vector3 size, Color color) { Submit({DebugShapeKind::WireBox, center, size, color}); }
void DebugDraw::SolidBox(Vector3 center, Vector3 size, Color color) { Submit({DebugShapeKind::SolidBox, center, size, color}); }

// The end point is stored as an offset from the start.
void DebugDraw::Line(Vector3 from, Vector3 to, Color color) { Submit({DebugShapeKind::Line, from, to - from, color}); }

void DebugDraw::Label(Vector3 at, std::string text, Color color) { Submit({DebugShapeKind::Label, at, {}, color, std::move(text)}); }

void DebugDraw::Submit(const DebugShape& shape) {
    if (!enabled_) return;
    FrameShapes& gathered = Gathered();
    const std::int64_t frame = Engine::Current().routineFrame();
    if (gathered.frame != frame) {
        gathered.shapes.clear();
        gathered.frame = frame;
    }
    gathered.shapes.push_back(shape);
}

std::span<const DebugShape> DebugDraw::Shapes() {
    const FrameShapes& gathered = Gathered();
    const Engine* engine = Engine::TryCurrent();
    // Without this test, a frame in which nothing was submitted would show the shapes of an older
    // one. The returned span views the list itself, so a later Submit or SetEnabled can invalidate
    // it.
    if (!engine || gathered.frame != engine->routineFrame()) return {};
    return gathered.shapes;
}

}  // namespace engine
