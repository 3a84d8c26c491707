/*
 * Checks which bodies make a trigger start its fight, and that it does so one time. The level
 * holds a trigger, an arena with one brute, and several bodies that differ in their character type
 * or in where the collider sits. Tests call the trigger's enter handler directly, so no physics
 * step or movement is involved, and then compare the fight's status and the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "engagement/EnemyEngagement.h"
#include "engagement/EngagmentTrigger.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"

namespace brontovex {
namespace {

using Status = EnemyEngagement::EngagementStatus;

// A trigger in front of an arena with one hand-placed brute, and bodies that may walk into it.
class EngagmentTriggerTest : public ArenaFixture {
protected:
    // `triggerFields` is a whole JSON object, so "{}" gives a trigger with no engagement set. The
    // arena has no EngagementBounds, so starting its fight also logs an error, which is why the
    // test of the start compares Info messages.
    void LoadLevel(const std::string& triggerFields) {
        Load(
            R"({ "id": "arena", "name": "Arena", "components": [ { "type": "EnemyEngagement", "fields": { "enemies": [ { "ref": "brute" } ] } } ] },
                { "id": "brute", "name": "Brute", "components": [ { "type": "Health" } ] },
                { "id": "trigger", "name": "Gate", "components": [
                    { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "EngagmentTrigger", "fields": )" +
            triggerFields + R"( } ] },
                { "id": "hero", "name": "Hero", "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" } ] },
                { "id": "raptor", "name": "Raptor", "components": [ { "type": "Character", "fields": { "CharacterType": "AI" } }, { "type": "BoxCollider2D" } ] },
                { "id": "crate", "name": "Crate", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "rider", "name": "Rider", "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } } ],
                  "children": [ { "id": "saddle", "name": "Saddle", "components": [ { "type": "BoxCollider2D" } ] } ] })");
    }

    void Enter(const std::string& body) { Get<EngagmentTrigger>("trigger").OnTriggerEnter2D(Get<engine::Collider2D>(body)); }
    EnemyEngagement& Fight() { return Get<EnemyEngagement>("arena"); }
};

TEST_F(EngagmentTriggerTest, ThePlayerCharacterWalkingInStartsTheFightOnce) {
    LoadLevel(R"({ "enemyEngagement": { "ref": "arena" } })");
    Frames(1);
    engine::LogCapture log;
    Enter("hero");
    EXPECT_EQ(Fight().currentStatus, Status::Running);
    Enter("hero");
    // Setting the status by hand shows that the trigger doesn't depend on a running fight to
    // ignore later entries. A finished one is not started again either.
    Fight().currentStatus = Status::Stopped;
    Enter("hero");
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              std::vector<std::string>{"[EnemyEngagement.OnTriggerEnter2D] starting enemy engagement: Arena"});
    EXPECT_EQ(Fight().enemiesRemaining, 1) << "later entries do not start the fight again";
}

TEST_F(EngagmentTriggerTest, BodiesThatAreNotThePlayerCharacterAreIgnoredWithoutAMessage) {
    LoadLevel(R"({ "enemyEngagement": { "ref": "arena" } })");
    Frames(1);
    engine::LogCapture log;
    // An AI character, a body without a character, and a player's collider on a child object
    // (only the entering object itself is looked at).
    for (const char* body : {"raptor", "crate", "saddle"}) {
        Enter(body);
        EXPECT_EQ(Fight().currentStatus, Status::NotStarted) << body;
    }
    // Looks at lines of every level, so even an informational message would fail the test.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EngagmentTriggerTest, ATriggerWithoutAnEngagementSaysSoWhenItStartsAndIgnoresEveryBody) {
    // Capturing must begin before the level loads, because the message comes while the trigger
    // starts and not when a body enters.
    engine::LogCapture log;
    LoadLevel("{}");
    Frames(1);
    Enter("hero");
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Gate attempting to use an EngagementTrigger without and EnemyEngagement script. Nothing will happen"});
    // The arena is present in the scene but not linked to the trigger, so the hero's entry must
    // leave it alone.
    EXPECT_EQ(Fight().currentStatus, Status::NotStarted);
}

}  // namespace
}  // namespace brontovex
