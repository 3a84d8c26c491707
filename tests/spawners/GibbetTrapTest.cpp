/*
 * Drops a hanging rock from three starting places and checks when it stops hurting the hero. Each
 * case loads the level, lets the rock hang, touches it, calls DropRock and then looks twice:
 * straight after the call and again 120 frames later. The log, the two damage components and the
 * sprite have to agree at the end about whether the rock has landed. A separate test loads the
 * rock without its rigidbody and checks that a failed drop changes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"
#include "spawners/GibbetTrap.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// Ground from x -20 to 20 with its top at y = 0; a rock on its rope at `x, y`, its hurting area
// (a trigger, its first collider) a little larger than its body; the hero beside it.
struct GibbetCase {
    std::string name;
    float x;
    float y;
    // True when the landing is reported inside the DropRock call itself, before another frame
    // runs.
    bool landsAtTheDrop;
    bool landsWithinTwoSeconds;
};

class GibbetTrapTest : public TrapFixture, public ::testing::WithParamInterface<GibbetCase> {
protected:
    // `body` carries its own trailing comma, so passing an empty string leaves the component list
    // valid JSON and simply omits the rigidbody. With `simulated` false the rock hangs in place
    // until it is dropped.
    void LoadRock(float x, float y, const std::string& body = R"({ "type": "Rigidbody2D", "fields": { "simulated": false } },)") {
        Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "size": [40, 1] } } ] },
                { "id": "rope", "name": "Rope" },
                { "id": "rock", "name": "Rock", "position": [)" +
             std::to_string(x) + ", " + std::to_string(y) + R"(, 0], "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true, "size": [1.2, 1.2] } }, { "type": "BoxCollider2D" }, )" +
             body + R"(
                    { "type": "DamageOnTouch", "fields": { "DamageCaused": 1, "InvincibilityDuration": 0 } },
                    { "type": "DamageOnTouch", "fields": { "DamageCaused": 1, "InvincibilityDuration": 0 } },
                    { "type": "SpriteRenderer", "fields": { "sprite": "rocks.atlas.json#whole" } },
                    { "type": "GibbetTrap", "fields": { "groundMask": ["Platforms"], "brokenState": "rocks.atlas.json#broken",
                                                        "ropeToDelete": { "ref": "rope" } } } ] }, )" +
             kHero);
        Frames(1);
    }
    // False only when both damage components are disabled; one left on still counts as hurting.
    bool Hurting() {
        bool any = false;
        for (const framework::DamageOnTouch* damage : Object("rock").GetComponents<framework::DamageOnTouch>())
            any = any || damage->enabled();
        return any;
    }
    // The hero's health lost to one touch of the rock.
    int HurtByATouch() {
        // The entry and exit are scripted, so the hero need not be near the rock. Health goes back
        // to 3 afterwards, so the next touch is measured from full health again.
        auto& health = Get<framework::Health>("hero");
        const int before = health.CurrentHealth;
        Enter("rock", "hero");
        Exit("rock", "hero");
        const int lost = before - health.CurrentHealth;
        health.SetHealth(3, nullptr);
        return lost;
    }
    std::string Sprite() { return Get<engine::SpriteRenderer>("rock").sprite; }
};

TEST_P(GibbetTrapTest, TheRockHurtsUntilItLiesOnTheGround) {
    const GibbetCase& c = GetParam();
    // Capturing starts before the level loads, so the comparisons below cover the whole run and
    // would also catch a landing reported too early or twice.
    engine::LogCapture log;
    LoadRock(c.x, c.y);
    Frames(30);
    EXPECT_FLOAT_EQ(Object("rock").transform().position().y, c.y) << "hanging until dropped";
    EXPECT_EQ(HurtByATouch(), 2) << "both areas hurt";

    Get<GibbetTrap>("rock").DropRock();
    EXPECT_FALSE(Object("rope").activeSelf());
    const std::vector<std::string> landed{"Rock: reached the ground"};
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), c.landsAtTheDrop ? landed : std::vector<std::string>{});
    EXPECT_EQ(Hurting(), !c.landsAtTheDrop);
    Frames(120);
    EXPECT_LT(Object("rock").transform().position().y, c.y - 0.5f) << "it fell";
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), c.landsWithinTwoSeconds ? landed : std::vector<std::string>{});
    EXPECT_EQ(HurtByATouch(), c.landsWithinTwoSeconds ? 0 : 2);
    EXPECT_EQ(Sprite(), c.landsWithinTwoSeconds ? "rocks.atlas.json#broken" : "rocks.atlas.json#whole");
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// The ground ends at x = 20, so the rock at x = 30 falls past it, keeps its whole sprite and still
// takes 2 health points after two seconds.
INSTANTIATE_TEST_SUITE_P(Heights, GibbetTrapTest,
                         ::testing::Values(GibbetCase{"HighAboveTheGround", 0.f, 10.f, false, true},
                                           GibbetCase{"ThreeUnitsOrLessAboveTheGround", 0.f, 2.5f, true, true},
                                           GibbetCase{"WithNoGroundBelow", 30.f, 10.f, false, false}),
                         [](const auto& info) { return info.param.name; });

// A plain TEST_F on the parameterised fixture, so GetParam must not be called here. The rope
// staying active shows that the exception leaves DropRock before the rope is switched off.
TEST_F(GibbetTrapTest, ARockWithoutABodyIsReportedAsANullReferenceAndStillHangs) {
    LoadRock(0.f, 10.f, "");
    EXPECT_THROW(Get<GibbetTrap>("rock").DropRock(), engine::NullReferenceError);
    EXPECT_TRUE(Object("rope").activeSelf());
    EXPECT_TRUE(Hurting());
}

}  // namespace
}  // namespace brontovex
