/*
 * Runs a flying enemy through the enemy fixture and checks its movement inputs, its flight speed
 * and its debug line. The brain starts in "Act", so the enemy flies as soon as frames are stepped,
 * and the tests change the state by hand.
 */
#include <gtest/gtest.h>

#include "ai/AIActionFlyLeft.h"
#include "ai/EnemyFixture.h"
#include "platform/engine/debug/DebugDraw.h"

namespace brontovex {
namespace {

// A pterodactyl at (0, 5) whose brain flies it left ("Act"), and has a state "Faster" that sets
// a new flight speed and a state "Wait".
class FlightActionsTest : public EnemyFixture {
protected:
    // The switch is global, so it is turned off here for the tests that follow, even when a failed
    // ASSERT leaves the test early.
    ~FlightActionsTest() override { engine::DebugDraw::SetEnabled(false); }
    void LoadPterodactyl() {
        LoadEnemy(R"({ "type": "CharacterFly", "fields": { "FlySpeed": 4 } }, { "type": "AIActionFlyLeft" },
                     { "type": "AIActionSetNewFlightSpeed", "fields": { "newSpeed": 8 } })",
                  "AIActionFlyLeft",
                  R"(, { "StateName": "Faster", "Actions": [ { "ref": "raptor", "component": "AIActionSetNewFlightSpeed" } ] },
                     { "StateName": "Wait" })");
        // LoadEnemy places the enemy on the ground, so it is lifted after the load and before the
        // first frame.
        Object("raptor").transform().set_position({0.f, 5.f, 0.f});
    }
    framework::CharacterFly& Fly() { return Get<framework::CharacterFly>("raptor"); }
};

TEST_F(FlightActionsTest, FliesLeftAtItsHeightAndStopsBothInputsWhenTheStateEnds) {
    LoadPterodactyl();
    Frames(30);
    const engine::Vector3 position = Object("raptor").transform().position();
    // At speed 4, 29 of the 30 frames at 60 per second give about 1.93 units; the tolerance of 0.2
    // allows for three frames more or less.
    EXPECT_NEAR(position.x, -4.f * 29.f / 60.f, 0.2f);
    EXPECT_FLOAT_EQ(position.y, 5.f);
    // Set by hand to show that flying left does not overwrite it but that leaving the state clears
    // it.
    Fly().SetVerticalMove(0.5f);
    Frames(1);
    EXPECT_EQ(Fly().verticalMovement(), 0.5f) << "the vertical input is not touched while flying left";
    Brain().TransitionToState("Wait");
    EXPECT_EQ(Fly().horizontalMovement(), 0.f);
    EXPECT_EQ(Fly().verticalMovement(), 0.f);
}

TEST_F(FlightActionsTest, ANewFlightSpeedStaysAfterItsStateEnds) {
    LoadPterodactyl();
    Frames(1);
    Brain().TransitionToState("Faster");
    EXPECT_EQ(Fly().FlySpeed, 8.f);
    Brain().TransitionToState("Wait");
    EXPECT_EQ(Fly().FlySpeed, 8.f);
}

TEST_F(FlightActionsTest, WithDebugDrawingOnItShowsTheWayItFlies) {
    LoadPterodactyl();
    Frames(1);
    engine::DebugDraw::SetEnabled(true);
    Frames(1);
    const auto shapes = engine::DebugDraw::Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].kind, engine::DebugShapeKind::Line);
    EXPECT_EQ(shapes[0].color, AIActionFlyLeft::LineColor);
    // From where the pterodactyl was when it drew (before this frame's move), 20 units left.
    EXPECT_EQ(shapes[0].center.y, 5.f);
    EXPECT_EQ(shapes[0].size, (engine::Vector3{-20.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace brontovex
