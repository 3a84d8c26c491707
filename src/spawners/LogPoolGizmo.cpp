/*
 * Each Update draws the box afresh at the object's current position, with no depth, so it follows
 * the object when that is moved.
 */
#include "spawners/LogPoolGizmo.h"

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/debug/DebugDraw.h"

namespace brontovex {

namespace {

constexpr engine::Color kSandyBrown{0.957f, 0.643f, 0.376f, 1.f};

}  // namespace

void LogPoolGizmo::Update() {
    if (!engine::DebugDraw::Enabled()) return;
    engine::DebugDraw::SolidBox(transform().position(), {kWidth, kHeight, 0.f}, kSandyBrown);
}

}  // namespace brontovex
