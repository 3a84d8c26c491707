/*
 * Checks the pad that launches a body upwards while the body is inside its trigger. The tests call
 * the trigger callbacks themselves, then run frames and read the hero's speed, jump state and the
 * pad's feedback count. Crate and pads are parked at y -50, away from the hero, so contacts come
 * from Enter and Exit and not from the physics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "camera/JumperCheckOneWayPlatform.h"
#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/CharacterJump.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace brontovex {
namespace {

// A hero with a controller and a jump in free air, a crate without a controller, and two pads
// with a feedback player each: one on the one-way platform layer, one on the solid platform layer.
class JumperCheckOneWayPlatformTest : public ArenaFixture {
protected:
    void SetUp() override {
        Load(R"({ "id": "hero", "name": "Hero", "layer": "Player", "position": [0, 0, 0], "components": [
                    { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" },
                    { "type": "PlatformerController", "fields": { "Gravity": -30 } }, { "type": "CharacterJump" } ] },
                { "id": "crate", "name": "Crate", "position": [0, -50, 0], "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "oneWayPad", "name": "OneWayPad", "layer": "OneWayPlatforms", "position": [0, -50, 0], "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true } }, { "type": "FeedbackPlayer" },
                    { "type": "JumperCheckOneWayPlatform", "fields": { "JumpPlatformBoost": 15, "ActivationFeedback": { "ref": "oneWayPad" } } } ] },
                { "id": "solidPad", "name": "SolidPad", "layer": "Platforms", "position": [0, -50, 0], "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true } }, { "type": "FeedbackPlayer" },
                    { "type": "JumperCheckOneWayPlatform", "fields": { "JumpPlatformBoost": 15, "ActivationFeedback": { "ref": "solidPad" } } } ] })");
        Frames(1);
    }
    // Delivers the contact by calling the callback through the Component base. The hero never has
    // to touch the pad, and he counts as inside until Exit is called, however far he has flown.
    void Enter(const std::string& pad, const std::string& body) {
        static_cast<engine::Component&>(Get<JumperCheckOneWayPlatform>(pad)).OnTriggerEnter2D(Get<engine::Collider2D>(body));
    }
    void Exit(const std::string& pad, const std::string& body) {
        static_cast<engine::Component&>(Get<JumperCheckOneWayPlatform>(pad)).OnTriggerExit2D(Get<engine::Collider2D>(body));
    }
    framework::PlatformerController& Controller() { return Get<framework::PlatformerController>("hero"); }
    framework::CharacterJump& Jump() { return Get<framework::CharacterJump>("hero"); }
    int Plays(const std::string& pad) { return Get<framework::FeedbackPlayer>(pad).playCount(); }
};

TEST_F(JumperCheckOneWayPlatformTest, APadOutsideTheControllersOneWayMaskNeverLaunches) {
    Enter("solidPad", "hero");
    Frames(3);
    // Gravity alone has acted on the hero, so his speed can't be upwards.
    EXPECT_LE(Controller().Speed.y, 0.f);
    EXPECT_EQ(Plays("solidPad"), 0);
    EXPECT_TRUE(Jump().CanJumpStop);
}

TEST_F(JumperCheckOneWayPlatformTest, LaunchesEveryFrameInsideWithTheSpeedThatReachesTheBoostHeight) {
    const int jumpsBefore = Jump().NumberOfJumpsLeft;
    // The launch is expected to take the remaining jumps away, which a count of 0 shows only if
    // there were some before.
    ASSERT_GT(jumpsBefore, 0);
    Enter("oneWayPad", "hero");
    Frames(1);
    // The square root of 15 * 2 * 30 = 900 is 30, the speed that gravity of -30 uses up over a
    // rise of 15.
    EXPECT_FLOAT_EQ(Controller().Speed.y, 30.f) << "sqrt(15 * -2 * -30)";
    EXPECT_FALSE(Jump().CanJumpStop);
    EXPECT_EQ(Jump().NumberOfJumpsLeft, 0);
    Frames(1);
    // The count goes up by one in both frames, so a launch isn't limited to the moment of entry.
    EXPECT_EQ(Plays("oneWayPad"), 2) << "once per frame inside";

    Exit("oneWayPad", "hero");
    // Measured from where the hero leaves the pad, since each frame inside sets the speed anew and
    // the last of them decides the height.
    const float launchedAt = Object("hero").transform().position().y;
    float apex = launchedAt;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        apex = std::max(apex, Object("hero").transform().position().y);
    }
    // 30 * 30 / (2 * 30) = 15. The tolerance allows for motion in whole frames, which only
    // approximates the continuous curve.
    EXPECT_NEAR(apex - launchedAt, 15.f, 0.3f);
    EXPECT_EQ(Plays("oneWayPad"), 2) << "no launch once the body has left";
}

TEST_F(JumperCheckOneWayPlatformTest, KeepsTheControllerOfTheBodyThatEnteredLast) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, const char*>> moves;  // true: enter, false: exit
        bool launches;
    };
    // The pad remembers one body. In the first case the crate replaces the hero and brings no
    // controller, so nothing is launched; in the second the crate's exit must not clear the hero,
    // who entered after it.
    const Case cases[] = {
        {"a body without a controller entering last", {{true, "hero"}, {true, "crate"}}, false},
        {"an earlier body leaving", {{true, "crate"}, {true, "hero"}, {false, "crate"}}, true},
        {"the last body leaving", {{true, "hero"}, {false, "hero"}}, false},
    };
    for (const Case& c : cases) {
        // Loads the level again, so play counts and the remembered body from the previous case are
        // gone.
        SetUp();
        for (const auto& [enter, body] : c.moves) enter ? Enter("oneWayPad", body) : Exit("oneWayPad", body);
        Frames(1);
        EXPECT_EQ(Plays("oneWayPad") > 0, c.launches) << c.name;
    }
}

TEST_F(JumperCheckOneWayPlatformTest, ABoostThatCannotGiveASpeedIsReportedAndLaunchesNothing) {
    engine::LogCapture log;
    // A boost of -1 would put -1 * -2 * -30 = -60 under the square root, which has no real result.
    // The pad must report this and leave the speed alone.
    Get<JumperCheckOneWayPlatform>("oneWayPad").JumpPlatformBoost = -1.f;
    Enter("oneWayPad", "hero");
    Frames(1);
    EXPECT_LE(Controller().Speed.y, 0.f);
    EXPECT_EQ(Plays("oneWayPad"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "OneWayPad: Jumper cannot launch with JumpPlatformBoost -1.000000 under gravity -30.000000; both must be "
                             "finite, the boost >= 0 and gravity <= 0"));
}

}  // namespace
}  // namespace brontovex
