/*
 * Checks how an arena narrows the level to its cut-offs and later opens the right side again,
 * without a fight around it. Closing stops the one-way manager and moves the level's sides.
 * Opening is spread over frames, with its first step made inside the call itself, and starting the
 * one-way manager again is a separate call. The last test checks the debug outline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engagement/ArenaFixture.h"
#include "engagement/EngagementBounds.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"

namespace brontovex {
namespace {

using Direction = framework::OneWayLevelManager::OneWayLevelDirections;

// An arena between x 30 and x 50 in a level spanning -100..`levelMaxX`.
class EngagementBoundsTest : public ArenaFixture {
protected:
    // The cut-offs differ in y, 3 and -2, so a closing that copied more than x would show up in
    // the bounds.
    EngagementBounds& LoadArena(float levelMaxX = 200.f) {
        Load(R"({ "id": "arena", "name": "Arena", "position": [40, 0],
                  "components": [ { "type": "EngagementBounds", "fields": { "leftCutoff": { "ref": "left" }, "rightCutoff": { "ref": "right" } } } ],
                  "children": [ { "id": "left", "name": "Left", "position": [-10, 3] }, { "id": "right", "name": "Right", "position": [10, -2] } ] })",
             "{}", R"({ "LevelBounds": { "min": [-100, -10, -1], "max": [)" + std::to_string(levelMaxX) + R"(, 10, 1] } })");
        return Get<EngagementBounds>("arena");
    }

    void CloseArena(EngagementBounds& bounds) {
        bounds.StopOneWayLevelManager();
        bounds.PreventMovingPastFight();
    }
};

TEST_F(EngagementBoundsTest, ClosingTheArenaStopsTheFollowingAndMovesOnlyTheXOfBothSidesToTheCutoffs) {
    EngagementBounds& bounds = LoadArena();
    // The switch is turned on beforehand so that the test can tell leaving it alone from turning
    // it off.
    OneWay().SetOneWayLevelAutoScrolling(true);
    CloseArena(bounds);
    EXPECT_EQ(LevelBounds().min, (engine::Vector3{30.f, -10.f, -1.f}));
    EXPECT_EQ(LevelBounds().max, (engine::Vector3{50.f, 10.f, 1.f}));
    EXPECT_FALSE(OneWay().PreventGoingBack);
    EXPECT_EQ(OneWay().OneWayLevelDirection, Direction::None);
    EXPECT_TRUE(OneWay().OneWayLevelAutoScrolling) << "the scrolling switch is not the arena's to touch";
}

TEST_F(EngagementBoundsTest, OpeningWidensTheRightSideOneUnitAFrameForNineteenFramesThenRestoresItsOriginalX) {
    // The original right side far beyond the widening, and just past the cut-off, so that the
    // last pass moves it back.
    for (const float originalMaxX : {200.f, 55.f}) {
        // Each pass loads a fresh level, because the previous one has already changed its bounds.
        EngagementBounds& bounds = LoadArena(originalMaxX);
        CloseArena(bounds);
        bounds.EnableMovingPastFight();
        bounds.StartOneWayLevelManager();
        EXPECT_TRUE(OneWay().PreventGoingBack);
        EXPECT_EQ(OneWay().OneWayLevelDirection, Direction::Right);

        // Read before any frame and already 51, since the opening call makes the first widening
        // itself.
        std::vector<float> rightSides{LevelBounds().max.x};
        for (int frame = 1; frame <= 21; ++frame) {
            Frames(1);
            rightSides.push_back(LevelBounds().max.x);
            EXPECT_EQ(LevelBounds().max.y, 10.f);
            EXPECT_EQ(LevelBounds().max.z, 1.f);
            EXPECT_EQ(LevelBounds().min, (engine::Vector3{30.f, -10.f, -1.f})) << "the left side is the one-way manager's";
        }
        std::vector<float> expected;
        for (int pass = 1; pass <= 19; ++pass) expected.push_back(50.f + static_cast<float>(pass));
        // The 19 widenings run from 51 to 69, and three more readings hold the restored side,
        // which matches the 22 values gathered. With an original of 55 the side overshoots to 69
        // and then drops back.
        expected.insert(expected.end(), {originalMaxX, originalMaxX, originalMaxX});
        EXPECT_EQ(rightSides, expected) << "original right side " << originalMaxX;
    }
}

TEST_F(EngagementBoundsTest, DeactivatingTheArenaWhileItOpensLeavesTheRightSideWhereTheLastPassPutIt) {
    EngagementBounds& bounds = LoadArena();
    CloseArena(bounds);
    bounds.EnableMovingPastFight();
    Frames(4);
    Object("arena").SetActive(false);
    Frames(30);
    // The call gives 51 and four frames add 4. The 30 frames after the deactivation neither widen
    // further nor restore 200.
    EXPECT_EQ(LevelBounds().max.x, 55.f);
}

TEST_F(EngagementBoundsTest, WithDebugDrawingOnTheArenaIsOutlinedInForestGreenBetweenItsCutoffs) {
    LoadArena();
    Frames(1);
    EXPECT_TRUE(engine::DebugDraw::Shapes().empty());
    engine::DebugDraw::SetEnabled(true);
    Frames(1);
    // The shapes are copied first because drawing is switched off before the check. The switch is
    // static, so leaving it on would carry over into later tests.
    const std::vector<engine::DebugShape> shapes(engine::DebugDraw::Shapes().begin(), engine::DebugDraw::Shapes().end());
    engine::DebugDraw::SetEnabled(false);
    const engine::Color forestGreen{34.f / 255.f, 139.f / 255.f, 34.f / 255.f, 1.f};
    // The cut-offs lie at (30, 3) and (50, -2). The centre is their midpoint, (40, 0.5), and the
    // size is right minus left, (20, -5), which is why the height is negative.
    EXPECT_EQ(shapes,
              (std::vector<engine::DebugShape>{{engine::DebugShapeKind::WireBox, {40.f, 0.5f, 0.f}, {20.f, -5.f, 0.f}, forestGreen}}));
}

}  // namespace
}  // namespace brontovex
