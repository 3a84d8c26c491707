/*
 * Tests a trigger that plays a set of feedbacks once and stops them 1.5 s later, along with the
 * sprite fade that is one of them. LoadTrigger builds the scene and runs one frame, in which the
 * effects are initialised; Enter then delivers a body and Seconds lets time pass. Two effects show
 * the state from outside: an object that is active between play and stop, and a picture whose
 * alpha follows the fade. Scenes are reloaded within a test wherever a fresh, unspent trigger is
 * needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "setpieces/FeedbackFadeInEvent.h"
#include "setpieces/FeedbackTrigger.h"

namespace brontovex {
namespace {

// A trigger with its own sprite and a feedback player whose effects are a set-active of the
// "shown" object (shown on play, hidden on stop) and a fade-in of the "picture" sprite; a hero, a
// raptor and a crate on the Default layer.
class FeedbackTriggerTest : public ArenaFixture {
protected:
    // Both field arguments are pasted into the scene text as they are, so each must be a complete
    // JSON object. The feedbacks sit on child objects of the trigger, whose own sprite can be left
    // out with triggerSprite.
    void LoadTrigger(const std::string& triggerFields = "{}",
                     const std::string& fadeFields = R"({ "spriteRenderer": { "ref": "picture" } })", bool triggerSprite = true) {
        Load(R"({ "id": "trigger", "name": "Button", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "FeedbackPlayer" }, { "type": "FeedbackTrigger", "fields": )" +
             triggerFields + " }" + (triggerSprite ? R"(, { "type": "SpriteRenderer" })" : "") + R"( ],
                  "children": [
                    { "id": "effect", "name": "Effect", "components": [ { "type": "FeedbackSetActive", "fields": { "TargetObject": { "ref": "shown" } } } ] },
                    { "id": "fade", "name": "Fade", "components": [ { "type": "FeedbackFadeInEvent", "fields": )" +
             fadeFields + R"( } ] } ] },
                { "id": "shown", "name": "Shown", "active": false },
                { "id": "picture", "name": "Picture", "components": [ { "type": "SpriteRenderer" } ] },
                { "id": "hero", "name": "Hero", "layer": "Player", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "raptor", "name": "Raptor", "layer": "Enemies", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "crate", "name": "Crate", "components": [ { "type": "BoxCollider2D" } ] })");
        Frames(1);
    }
    // Delivers the body to the FeedbackTrigger alone, without moving anything or waiting for
    // physics.
    void Enter(const std::string& body) {
        static_cast<engine::Component&>(Get<FeedbackTrigger>("trigger")).OnTriggerEnter2D(Get<engine::Collider2D>(body));
    }
    bool Played() { return Read(Get<FeedbackTrigger>("trigger"), "hasPlayed").get<bool>(); }
    bool Shown() { return Object("shown").activeSelf(); }
    float Alpha() { return Get<engine::SpriteRenderer>("picture").color.a; }
    // Rounds to the nearest frame count, because a float quotient may land just below a whole
    // number: 86.99 gives 87 frames, where a plain cast would give 86.
    void Seconds(float seconds, float dt = kFrame) { Frames(static_cast<int>(std::lround(seconds / dt)), dt); }
};

TEST_F(FeedbackTriggerTest, FiresOnceForThePlayerOrAnEnemyAndIgnoresOtherLayers) {
    struct Case {
        std::vector<std::string> bodies;
        bool fires;
    };
    // The last row sends the crate in first: an ignored layer must leave the trigger ready for the
    // raptor.
    const Case cases[] = {{{"crate"}, false}, {{"hero"}, true}, {{"raptor"}, true}, {{"crate", "raptor"}, true}};
    for (const Case& c : cases) {
        LoadTrigger();
        for (const std::string& body : c.bodies) Enter(body);
        EXPECT_EQ(Played(), c.fires) << c.bodies.back();
        EXPECT_EQ(Shown(), c.fires) << c.bodies.back();
    }

    LoadTrigger();
    Enter("raptor");
    // 2 s is past the stop at 1.5 s, so the object is hidden again and a second play would show.
    Seconds(2.f);
    ASSERT_FALSE(Shown());
    Enter("hero");
    EXPECT_FALSE(Shown()) << "an enemy spent it; the player arriving later does nothing";
}

TEST_F(FeedbackTriggerTest, StopsItsFeedbacksOneAndAHalfSecondsLater) {
    LoadTrigger();
    Enter("hero");
    // The checks lie on either side of the stop, at 1.45 s and 1.55 s.
    Seconds(1.45f);
    EXPECT_TRUE(Shown());
    Seconds(0.1f);
    EXPECT_FALSE(Shown());
}

TEST_F(FeedbackTriggerTest, HidesItsOwnSpriteOnlyWhenAskedAndReportsAMissingOne) {
    LoadTrigger();
    Enter("hero");
    EXPECT_TRUE(Get<engine::SpriteRenderer>("trigger").enabled());

    LoadTrigger(R"({ "hideSprite": true })");
    Enter("hero");
    EXPECT_FALSE(Get<engine::SpriteRenderer>("trigger").enabled());

    // Created before the load, so that a report is caught whether it comes at loading or on entry.
    engine::LogCapture log;
    LoadTrigger(R"({ "hideSprite": true })", R"({ "spriteRenderer": { "ref": "picture" } })", false);
    Enter("hero");
    EXPECT_TRUE(Shown()) << "the feedbacks play all the same";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Button: hideSprite set to true, but no sprite rendered was attached to this object. Ensure a sprite renderer "
                             "is set as a component to use this functionality."));
}

// With a fade of 2 s, the alpha is about 0.5 after 1 s. After 1.9 s the stop has hidden the other
// effect, yet the alpha goes on rising from about 0.95 and is full by 2.05 s.
TEST_F(FeedbackTriggerTest, TheFadeStartsTransparentAndOutlivesTheStopToBeOpaqueAfterItsTime) {
    LoadTrigger("{}", R"({ "spriteRenderer": { "ref": "picture" }, "timeToFadeIn": 2 })");
    EXPECT_EQ(Alpha(), 0.f) << "the player initialised its effects when it started";
    Enter("hero");
    Seconds(1.f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    Seconds(0.9f);
    ASSERT_FALSE(Shown()) << "the player has been stopped";
    EXPECT_LT(Alpha(), 1.f);
    Seconds(0.15f);
    EXPECT_GE(Alpha(), 1.f);
    // Each frame adds kFrame / 2 to the alpha, so this bound allows an overshoot of less than two
    // steps.
    EXPECT_LT(Alpha(), 1.f + 2.f * kFrame / 2.f);
}

TEST_F(FeedbackTriggerTest, AnOpaqueSpriteStaysAsItIsAndAVeryLongFrameEndsTheFadeInOneStep) {
    LoadTrigger();
    // Set after loading, because initialising the fade has already made the picture transparent.
    Get<engine::SpriteRenderer>("picture").color.a = 1.f;
    // Plays the fade directly, without the trigger and its 1.5 s stop.
    auto& fade = static_cast<framework::Feedback&>(Get<FeedbackFadeInEvent>("fade"));
    fade.Play({});
    Frames(3);
    EXPECT_EQ(Alpha(), 1.f);

    Get<engine::SpriteRenderer>("picture").color.a = 0.f;
    // This frame sets the delta time that the next Play uses. Play takes its first step at once,
    // so the alpha goes from 0 to 1 with no further frame.
    Frames(1, 1.f);  // the longest frame the engine takes
    fade.Play({});
    EXPECT_GE(Alpha(), 1.f) << "1 s of a 1 s fade in the step that runs at once";
}

// No sprite is referenced, so the picture keeps its alpha of 1 in both cases; only an active fade
// logs the error.
TEST_F(FeedbackTriggerTest, AFadeWithoutASpriteIsReportedWhenActiveAndDoesNothing) {
    for (const bool active : {true, false}) {
        engine::LogCapture log;
        LoadTrigger("{}", std::string(R"({ "Active": )") + (active ? "true" : "false") + " }");
        Enter("hero");
        Frames(2);
        EXPECT_EQ(Alpha(), 1.f);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Fade doesn't have an associated SpriteRenderer, feedback won't play"), active);
    }
}

TEST_F(FeedbackTriggerTest, AFadeTimeThatIsNotAPositiveNumberIsReportedAndTheDefaultUsed) {
    engine::LogCapture log;
    LoadTrigger("{}", R"({ "spriteRenderer": { "ref": "picture" }, "timeToFadeIn": -3 })");
    // Checked before anything enters, so the bad time must be reported while the scene starts and
    // not when the fade plays.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Fade: FeedbackFadeInEvent.timeToFadeIn must be a finite number of seconds above 0, not -3.000000; 1 is used"));
    Enter("hero");
    // Slightly more than the default of 1 s, so the fade must be complete if that value replaced
    // -3.
    Seconds(1.05f);
    EXPECT_GE(Alpha(), 1.f);
}

}  // namespace
}  // namespace brontovex
