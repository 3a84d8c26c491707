/*
 * Checks which debug shapes are kept from one frame to the next. A component submits one box per
 * tick, and DebugDraw keeps it only while it is switched on, dropping the previous frame's shapes
 * when a new frame runs. The gathered shapes are static state shared by all tests, not part of the
 * engine object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/debug/DebugDraw.h"

namespace engine {
namespace {

// Draws one box per frame while enabled, at x = the number of boxes drawn so far.
class BoxDrawer : public Behaviour {
public:
    int drawn = 0;
    void Update() override { DebugDraw::WireBox({static_cast<float>(drawn++), 0.f, 0.f}, {1.f, 1.f, 0.f}, Color::white()); }
};

class DebugDrawTest : public ::testing::Test {
protected:
    // Switching off also drops the gathered shapes, so the next test begins with none.
    ~DebugDrawTest() override { DebugDraw::SetEnabled(false); }

    static std::vector<DebugShape> Shapes() {
        // Copied into a vector so that the result can be compared as a whole and doesn't change
        // with later frames.
        const auto shapes = DebugDraw::Shapes();
        return {shapes.begin(), shapes.end()};
    }
    static DebugShape BoxAt(float x) { return {DebugShapeKind::WireBox, {x, 0.f, 0.f}, {1.f, 1.f, 0.f}, Color::white()}; }

    Engine engine;
    BoxDrawer& drawer = engine.CreateObject("Drawer").AddComponent<BoxDrawer>();
};

TEST_F(DebugDrawTest, ShapesAreGatheredOnlyWhileDebugDrawingIsOn) {
    engine.Tick(0.1f);
    EXPECT_TRUE(Shapes().empty());
    DebugDraw::SetEnabled(true);
    engine.Tick(0.1f);
    // The drawer counted its first box, at x = 0, although drawing was off, so the first one
    // gathered is at x = 1.
    EXPECT_EQ(Shapes(), std::vector<DebugShape>{BoxAt(1.f)});
    DebugDraw::SetEnabled(false);
    EXPECT_TRUE(Shapes().empty()) << "switching off drops what was gathered";
}

TEST_F(DebugDrawTest, EachFrameShowsOnlyItsOwnShapes) {
    DebugDraw::SetEnabled(true);
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(Shapes(), std::vector<DebugShape>{BoxAt(1.f)});
    // A shape submitted between frames belongs to the frame just run.
    DebugDraw::WireBox({7.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, Color::white());
    EXPECT_EQ(Shapes(), (std::vector<DebugShape>{BoxAt(1.f), BoxAt(7.f)}));
    drawer.set_enabled(false);
    engine.Tick(0.1f);
    EXPECT_TRUE(Shapes().empty()) << "a frame that drew nothing shows nothing";
}

}  // namespace
}  // namespace engine
