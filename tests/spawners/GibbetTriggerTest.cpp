/*
 * Checks that a trigger area drops a hanging rock for the hero alone, a single time, and that an
 * area without a rock reports an error instead. Each test builds the scene with LoadGibbet, then
 * scripts contacts with Enter and Exit rather than walking bodies in, and steps time with Frames.
 * Results are read from the rock's height, the rope's active state and the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Log.h"
#include "spawners/GibbetTrigger.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// A rock hanging 10 units above the ground, and the trigger area under it that sets it off for
// bodies on the Player layer; the hero and a raptor beside it.
class GibbetTriggerTest : public TrapFixture {
protected:
    // The argument is spliced as raw JSON in front of "layerMask", so it must be empty or end with
    // a comma; an empty one leaves the trigger without a reference to the rock.
    void LoadGibbet(const std::string& gibbetField = R"("gibbet": { "ref": "rock", "component": "GibbetTrap" },)") {
        Load(R"({ "id": "ground", "name": "Ground", "layer": "Platforms", "position": [0, -0.5, 0],
                  "components": [ { "type": "BoxCollider2D", "fields": { "size": [40, 1] } } ] },
                { "id": "rope", "name": "Rope" },
                { "id": "rock", "name": "Rock", "position": [0, 10, 0], "components": [
                    { "type": "BoxCollider2D" }, { "type": "Rigidbody2D", "fields": { "simulated": false } },
                    { "type": "GibbetTrap", "fields": { "groundMask": ["Platforms"], "ropeToDelete": { "ref": "rope" } } } ] },
                { "id": "under", "name": "UnderTheGibbet", "layer": "Triggers", "position": [0, 1, 0], "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true, "size": [3, 2] } },
                    { "type": "GibbetTrigger", "fields": { )" +
             gibbetField + R"( "layerMask": ["Player"] } } ] },
                { "id": "raptor", "name": "Raptor", "layer": "Enemies", "position": [-40, 0.5, 0],
                  "components": [ { "type": "BoxCollider2D" } ] }, )" +
             kHero);
        Frames(1);
    }
    float RockHeight() { return Object("rock").transform().position().y; }
};

TEST_F(GibbetTriggerTest, OnlyTheHeroWalkingInDropsTheRockAndOnlyOnce) {
    engine::LogCapture log;
    LoadGibbet();
    Enter("under", "raptor");
    Frames(30);
    EXPECT_FLOAT_EQ(RockHeight(), 10.f) << "an enemy walking in leaves the rock hanging";
    EXPECT_TRUE(Object("rope").activeSelf());

    Enter("under", "hero");
    // No Frames call comes between the entry and this check, so the rope must be switched off
    // during Enter itself.
    EXPECT_FALSE(Object("rope").activeSelf()) << "the rock drops in the frame the hero walks in";
    Frames(120);
    EXPECT_LT(RockHeight(), 2.f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Rock: reached the ground"});

    Exit("under", "hero");
    Enter("under", "hero");
    Frames(30);
    // The capture spans the whole test, so a second landing would add a second line here.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Rock: reached the ground"})
        << "walking in again starts no second drop";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(GibbetTriggerTest, ATriggerWithNoGibbetSaysSoAndStaysArmed) {
    engine::LogCapture log;
    LoadGibbet("");
    Enter("under", "hero");
    Exit("under", "hero");
    Enter("under", "hero");
    const std::string line = Object("under").Path() + ": GibbetTrigger has no gibbet to drop; nothing falls";
    // Two entries give two lines, which shows the failed first one did not use the trigger up. The
    // outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{line, line}));
    EXPECT_FLOAT_EQ(RockHeight(), 10.f);
}

}  // namespace
}  // namespace brontovex
