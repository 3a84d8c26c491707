/*
 * Runs one frame with debug drawing off and one with it on, and compares the shapes drawn by the
 * pool's gizmo.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/debug/DebugDraw.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

class LogPoolGizmoTest : public TrapFixture {
protected:
    // The switch is static and outlives the fixture, so it is turned off here even after a failed
    // test; otherwise later tests would start with drawing on.
    ~LogPoolGizmoTest() override { engine::DebugDraw::SetEnabled(false); }
    static std::vector<engine::DebugShape> Shapes() {
        const auto shapes = engine::DebugDraw::Shapes();
        return {shapes.begin(), shapes.end()};
    }
};

TEST_F(LogPoolGizmoTest, ALogSizedSandyBoxMarksThePoolOnlyWhileDebugDrawingIsOn) {
    Load(R"({ "id": "pool", "name": "LogPool", "position": [3, 4, 0], "components": [ { "type": "LogPoolGizmo" } ] })");
    Frames(1);
    EXPECT_TRUE(Shapes().empty());
    engine::DebugDraw::SetEnabled(true);
    Frames(1);
    const std::vector<engine::DebugShape> expected{
        {engine::DebugShapeKind::SolidBox, {3.f, 4.f, 0.f}, {5.5f, 1.4f, 0.f}, {0.957f, 0.643f, 0.376f, 1.f}}};
    EXPECT_EQ(Shapes(), expected);
}

}  // namespace
}  // namespace brontovex
