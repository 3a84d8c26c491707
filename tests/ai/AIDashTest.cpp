/*
 * Checks that AIDash takes its direction from the way the object faces, keeps running that way,
 * and starts over after a revival. LoadDasher builds the whole scene with the wanted facing in the
 * x scale, and the tests let frames pass and compare the position with the start at x = 0.
 */
#include <gtest/gtest.h>

#include "ai/AIDash.h"
#include "engagement/ArenaFixture.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/health/Health.h"

namespace brontovex {
namespace {

using Movements = framework::CharacterStates::MovementStates;

class AIDashTest : public ArenaFixture {
protected:
    // A dasher standing at x = 0 on a long floor; `scaleX` -1 makes it face left.
    void LoadDasher(float scaleX) {
        Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "size": [180, 1] } } ] },
                { "id": "dasher", "name": "Dasher", "layer": "Enemies", "position": [0, 0.5, 0], "scale": [)" +
             std::to_string(scaleX) + R"(, 1, 1], "components": [
                  { "type": "Character" }, { "type": "BoxCollider2D" }, { "type": "PlatformerController" },
                  { "type": "Health", "fields": { "DestroyOnDeath": false } },
                  { "type": "CharacterHorizontalMovement" }, { "type": "CharacterRun" }, { "type": "AIDash" } ] })");
    }
    float X() { return Object("dasher").transform().position().x; }
    AIDash& Dash() { return Get<AIDash>("dasher"); }
};

TEST_F(AIDashTest, ADasherRunsStraightTheWayItFacedAtTheStart) {
    for (const float facing : {1.f, -1.f}) {
        LoadDasher(facing);
        Frames(30);
        EXPECT_EQ(Get<framework::Character>("dasher").MovementState.CurrentState, Movements::Running) << facing;
        // Multiplying by `facing` lets one check serve both directions: at x = -4 with facing -1
        // the product is 4, which passes, while running the wrong way gives a negative number.
        EXPECT_GT(X() * facing, 3.f) << facing;
        EXPECT_EQ(Dash().direction().x, facing);
    }
}

TEST_F(AIDashTest, AfterARevivalItFacesAnewFromItsStartWithItsOwnScale) {
    LoadDasher(-1.f);
    Frames(20);
    // Turned to face right by something else, then killed and revived.
    Object("dasher").transform().set_localScale({2.f, 1.f, 1.f});
    auto& health = Get<framework::Health>("dasher");
    health.Kill();
    Frames(5);
    EXPECT_LT(X(), -2.f) << "a dead dasher stays where it fell";
    health.Revive();
    // The direction follows the scale of 2 in place at the time of the revival, reduced to its
    // sign, while the object itself gets its original scale of -1 back. The dasher therefore runs
    // right from x = 0 this time.
    EXPECT_EQ(Dash().direction().x, 1.f);
    EXPECT_EQ(Object("dasher").transform().localScale().x, -1.f);
    EXPECT_EQ(X(), 0.f);
    Frames(30);
    EXPECT_GT(X(), 3.f);
}

}  // namespace
}  // namespace brontovex
