/*
 * Checks that a trigger at the end of a scrolling chase halts the scrolling and pins the level's
 * sides to its cut-offs. The constructor loads a level that is already scrolling, and tests pass
 * colliders straight to the enter handler. Whether a body counts is decided by its layer, so the
 * two bodies differ in nothing else that matters.
 */
#include <gtest/gtest.h>

#include "engagement/ArenaFixture.h"
#include "engagement/StopOneWayManager.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"

namespace brontovex {
namespace {

using Direction = framework::OneWayLevelManager::OneWayLevelDirections;

// A chase scrolling up at 3 units a second, ending at a trigger that fixes x to 60..90.
class StopOneWayManagerTest : public ArenaFixture {
protected:
    // The cut-offs are relative to the trigger at x 75, so -15 and 15 give 60 and 90. Going back
    // is allowed from the start, which lets a test notice if the trigger changes it.
    StopOneWayManagerTest() {
        Load(
            R"({ "id": "end", "name": "ChaseEnd", "position": [75, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                                  { "type": "StopOneWayManager", "fields": { "leftCutoff": { "ref": "left" }, "rightCutoff": { "ref": "right" } } } ],
                  "children": [ { "id": "left", "name": "Left", "position": [-15, 4] }, { "id": "right", "name": "Right", "position": [15, 4] } ] },
                { "id": "chaser", "name": "Chaser", "layer": 9, "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "runner", "name": "Runner", "layer": "Player", "components": [ { "type": "BoxCollider2D" } ] })",
            R"({ "OneWayLevelDirection": "Up", "PreventGoingBack": false, "OneWayLevelAutoScrolling": true, "OneWayLevelAutoScrollingSpeed": 3 })");
        Frames(1);
    }

    void Enter(const std::string& body) { Get<StopOneWayManager>("end").OnTriggerEnter2D(Get<engine::Collider2D>(body)); }
};

TEST_F(StopOneWayManagerTest, ABodyOnTheChaseEndLayerStopsTheScrollingAndFixesTheSidesEachTimeItEnters) {
    // Copied after the constructor's frame, in which the level may already have scrolled, so y and
    // z are compared with what they were just before the entry.
    const framework::Bounds before = LevelBounds();
    // The second round shows that the handler gives the same result when repeated and has no
    // one-time guard.
    for (int entry = 0; entry < 2; ++entry) {
        Enter("chaser");
        EXPECT_EQ(OneWay().OneWayLevelAutoScrollingSpeed, 0.f);
        EXPECT_FALSE(OneWay().OneWayLevelAutoScrolling);
        EXPECT_EQ(OneWay().OneWayLevelDirection, Direction::Right);
        EXPECT_FALSE(OneWay().PreventGoingBack) << "the following of the hero is left as it was";
        EXPECT_EQ(LevelBounds().min, (engine::Vector3{60.f, before.min.y, before.min.z}));
        EXPECT_EQ(LevelBounds().max, (engine::Vector3{90.f, before.max.y, before.max.z}));
    }
}

TEST_F(StopOneWayManagerTest, BodiesOnOtherLayersAreIgnored) {
    const framework::Bounds before = LevelBounds();
    Enter("runner");
    EXPECT_EQ(LevelBounds(), before);
    EXPECT_TRUE(OneWay().OneWayLevelAutoScrolling);
    // Direction and switch still hold the values from the scene, so the ignored body changed
    // nothing on the one-way manager either.
    EXPECT_EQ(OneWay().OneWayLevelDirection, Direction::Up);
}

TEST_F(StopOneWayManagerTest, ScrollingSwitchedOnAgainAfterwardsStaysStillAtSpeedZero) {
    Enter("chaser");
    // Turning the switch on does not bring back the old speed of 3. The direction is now Right, so
    // any remaining speed would move the x sides checked below.
    OneWay().SetOneWayLevelAutoScrolling(true);
    Frames(10);
    EXPECT_EQ(LevelBounds().min.x, 60.f);
    EXPECT_EQ(LevelBounds().max.x, 90.f);
}

}  // namespace
}  // namespace brontovex
