/*
 * Drives Health through hits, deaths, revivals and healing on objects built in code, and checks
 * each outcome by health value, listener tallies, raised events, animator flags, renderer colour,
 * collider state and whether the object is still active. The fixture assembles a character while
 * it is switched off, wakes it, then hooks its notifications to one shared tally. Time moves only
 * when a test calls Tick, so whatever is checked straight after a call happened inside that call.
 * An enemy's lethal hit ends in its own death, while a player's is handed to the level manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StepGuard.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/EventLog.h"
#include "platform/framework/level/LevelManager.h"

namespace framework {
namespace {

using engine::AnimatorControllerParameterType;
using engine::Color;
using Conditions = CharacterStates::CharacterConditions;

// Records the deaths handed to it instead of handling them.
class RecordingLevelManager : public LevelManager {
public:
    std::vector<Character*> killed;
    // Leaves the player untouched, so a test sees exactly the state in which Health hands it over.
    void KillPlayer(Character* player) override { killed.push_back(player); }
};

// One tally serves every character a test makes, so a test that makes several in a loop and checks
// counts has to reset it between rounds.
struct Counts {
    int hit = 0, hitZero = 0, death = 0, revive = 0;
};

class HealthTest : public ::testing::Test {
protected:
    // A character's object with a renderer, an animator with "Damage" and "Death", a collider and
    // a health of 10, configured before it wakes.
    Health& MakeCharacter(const char* name, Character::CharacterTypes type, const std::function<void(Health&)>& configure = {}) {
        engine::GameObject& object = engine.CreateObject(name);
        // Switched off before any component is added, so that the colour, the animator parameters,
        // the character type and the changes from configure are all in place when the components
        // wake.
        object.SetActive(false);
        object.AddComponent<engine::SpriteRenderer>().color = initial;
        auto& animator = object.AddComponent<engine::Animator>();
        animator.parameters = {{"Damage", AnimatorControllerParameterType::Trigger}, {"Death", AnimatorControllerParameterType::Bool}};
        object.AddComponent<engine::BoxCollider2D>();
        object.AddComponent<Character>().CharacterType = type;
        Health& health = object.AddComponent<Health>();
        if (configure) configure(health);
        object.SetActive(true);
        // Hooked up after waking, so the tallies hold only what the test itself causes. The
        // lambdas reach counts through the fixture, which is why assigning a fresh Counts resets
        // them without hooking up again.
        health.OnHit.AddListener([this] { ++counts.hit; });
        health.OnHitZero.AddListener([this] { ++counts.hitZero; });
        health.OnDeath.AddListener([this] { ++counts.death; });
        health.OnRevive.AddListener([this] { ++counts.revive; });
        return health;
    }
    Health& MakeEnemy(const std::function<void(Health&)>& configure = {}) {
        return MakeCharacter("Raptor", Character::CharacterTypes::AI, configure);
    }

    static engine::SpriteRenderer& Renderer(Health& h) { return *h.GetComponent<engine::SpriteRenderer>(); }
    static engine::Animator& AnimatorOf(Health& h) { return *h.GetComponent<engine::Animator>(); }
    static bool ColliderOn(Health& h) { return h.GetComponent<engine::BoxCollider2D>()->enabled(); }

    const Color initial{0.2f, 0.4f, 0.6f, 1.f};
    // The tally, the log capture and the event log are declared before the engine and so are
    // destroyed after it; listeners and events that fire while the engine shuts down still find
    // them alive.
    Counts counts;
    engine::LogCapture log;
    framework::testing::EventLog events;
    engine::Engine engine;
};

TEST_F(HealthTest, RefusedHitsOnlyNotifyOnHitZero) {
    struct Case {
        const char* what;
        int damage;
        bool invulnerable;
        bool temporary;
    };
    for (const Case c : {Case{"no damage", 0, false, false}, Case{"negative damage", -4, false, false},
                         Case{"invulnerable", 3, true, false}, Case{"invincibility period", 3, false, true}}) {
        SCOPED_TRACE(c.what);
        // Enemies from earlier rounds stay in the engine, but the tally and the event log start
        // empty, so each round is judged alone.
        counts = {};
        events.Clear();
        Health& health = MakeEnemy([&](Health& h) { h.Invulnerable = c.invulnerable; });
        // Set by hand on the awake object, which opens the period without a first hit that would
        // itself change the health and the tallies.
        health.TemporaryInvulnerable = c.temporary;
        health.Damage(c.damage, nullptr, 0.2f, 0.5f);
        EXPECT_EQ(health.CurrentHealth, 10);
        EXPECT_EQ(counts.hitZero, 1);
        EXPECT_EQ(counts.hit, 0);
        EXPECT_TRUE(events.Of("DamageTakenEvent").empty());
        EXPECT_FALSE(AnimatorOf(health).GetBool("Damage"));
        EXPECT_EQ(Renderer(health).color, initial);
    }
}

// Death is a stronger refusal than those above: not even OnHitZero is called. DestroyOnDeath is
// off, so the object stays active and being dead is the only reason left for the refusal.
TEST_F(HealthTest, AHitOnTheDeadChangesNothingAndNotifiesNobody) {
    Health& health = MakeEnemy([](Health& h) { h.DestroyOnDeath = false; });
    health.Kill();
    health.Damage(3, nullptr, 0.f, 0.f);
    EXPECT_EQ(counts.hit + counts.hitZero, 0);
    EXPECT_EQ(health.CurrentHealth, 0);
    EXPECT_EQ(counts.death, 1);
}

TEST_F(HealthTest, AHitRunsTheWholeDamageSequence) {
    engine::GameObject& spikes = engine.CreateObject("Spikes");
    engine::GameObject& feedbackObject = engine.CreateObject("HitFeedback");
    auto& feedbacks = feedbackObject.AddComponent<FeedbackPlayer>();
    Health& health = MakeEnemy([&](Health& h) { h.DamageFeedbacks = feedbacks; });
    engine.Tick(0.01f);

    health.Damage(3, &spikes, 0.2f, 0.5f);
    EXPECT_EQ(health.CurrentHealth, 7);
    EXPECT_EQ(counts.hit, 1);
    EXPECT_TRUE(health.TemporaryInvulnerable);
    ASSERT_EQ(events.Of("DamageTakenEvent").size(), 1u);
    EXPECT_EQ(events.Of("DamageTakenEvent")[0],
              (nlohmann::json{
                  {"character", "Raptor"}, {"instigator", "Spikes"}, {"currentHealth", 7}, {"damageCaused", 3}, {"previousHealth", 10}}));
    EXPECT_TRUE(AnimatorOf(health).GetBool("Damage"));
    EXPECT_EQ(feedbacks.playCount(), 1);
    EXPECT_EQ(Renderer(health).color, health.FlickerColor);

    // A hit inside the invincibility period is refused; one after it counts again.
    for (int i = 0; i < 40; ++i) engine.Tick(0.01f);
    // 40 frames of 0.01 s make 0.4 s, still inside the 0.5 s period, so this hit only adds to
    // hitZero. The 20 frames after it bring the total to 0.6 s, and the third hit takes 7 down to
    // 4.
    health.Damage(3, nullptr, 0.f, 0.f);
    EXPECT_EQ(counts.hitZero, 1);
    for (int i = 0; i < 20; ++i) engine.Tick(0.01f);
    EXPECT_FALSE(health.TemporaryInvulnerable);
    health.Damage(3, nullptr, 0.f, 0.f);
    EXPECT_EQ(health.CurrentHealth, 4);
    EXPECT_EQ(Renderer(health).color, initial);
}

TEST_F(HealthTest, TheFlickerAlternatesEveryPeriodAndEndsOnTheInitialColour) {
    Health& health = MakeEnemy();
    engine.Tick(0.025f);
    const Color flicker = health.FlickerColor;
    health.Damage(1, nullptr, 0.19f, 0.f);
    std::vector<bool> flickering;
    for (int i = 0; i < 10; ++i) {
        engine.Tick(0.025f);
        flickering.push_back(Renderer(health).color == flicker);
        if (!flickering.back()) {
            EXPECT_EQ(Renderer(health).color, initial);
        }
    }
    // The colour changes every 0.05 s, which is two frames of 0.025 s. The hit starts on the
    // flicker colour, so frame 1 still shows it, frames 2 and 3 do not, 4 and 5 do, 6 and 7 do
    // not. Frame 8, at 0.2 s, would flicker again, but the 0.19 s are over and the initial colour
    // stays.
    EXPECT_EQ(flickering, (std::vector<bool>{true, false, false, true, true, false, false, false, false, false}));
}

TEST_F(HealthTest, ALethalHitKillsAnEnemy) {
    Health& health = MakeEnemy([](Health& h) {
        h.InitialHealth = 5;
        h.PointsWhenDestroyed = 20;
    });
    // 5 minus 9 would be -4; the health stops at 0, and the event reports that clamped value. No
    // frame is run afterwards: with no delay set, the object is switched off within the call.
    health.Damage(9, nullptr, 0.f, 0.f);
    EXPECT_EQ(health.CurrentHealth, 0);
    EXPECT_TRUE(health.IsDead());
    EXPECT_EQ(counts.death, 1);
    EXPECT_EQ(events.Of("DamageTakenEvent")[0]["currentHealth"], 0);
    EXPECT_EQ(events.Of("DamageTakenEvent")[0]["previousHealth"], 5);
    EXPECT_EQ(events.Of("PointsEvent"), (std::vector<nlohmann::json>{{{"method", "Add"}, {"points", 20}}}));
    EXPECT_EQ(health.character()->ConditionState.CurrentState, Conditions::Dead);
    EXPECT_TRUE(AnimatorOf(health).GetBool("Death"));
    EXPECT_FALSE(ColliderOn(health));
    EXPECT_FALSE(health.gameObject().activeSelf());
}

// Damage equal to the remaining health is already lethal, 10 against 10. Without a character there
// is no player to hand over, so the object dies as an enemy does.
TEST_F(HealthTest, AnObjectWithoutACharacterDiesByKill) {
    engine::GameObject& crate = engine.CreateObject("Crate");
    Health& health = crate.AddComponent<Health>();
    health.OnDeath.AddListener([this] { ++counts.death; });
    health.Damage(10, nullptr, 0.f, 0.f);
    EXPECT_EQ(counts.death, 1);
    EXPECT_FALSE(crate.activeSelf());
}

// The health reaches 0 but the object isn't dead yet: IsDead stays false, OnDeath is silent and
// the object stays active until the level manager decides what follows.
TEST_F(HealthTest, APlayersLethalHitGoesToTheLevelManagerNotToKill) {
    auto& levelManager = engine.CreateObject("Level").AddComponent<RecordingLevelManager>();
    Health& hero = MakeCharacter("Hero", Character::CharacterTypes::Player);
    hero.Damage(25, nullptr, 0.f, 0.f);
    EXPECT_EQ(hero.CurrentHealth, 0);
    EXPECT_EQ(levelManager.killed, (std::vector<Character*>{hero.character()}));
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(counts.death, 0);
    EXPECT_TRUE(hero.gameObject().activeSelf());
}

TEST_F(HealthTest, APlayersLethalHitWithoutALevelManagerIsANullReference) {
    Health& hero = MakeCharacter("Hero", Character::CharacterTypes::Player);
    // Guarded catches the error and logs it, so the test can go on to check the state left behind.
    // The health was lowered before the level manager was looked for, hence 0 with no death
    // counted.
    engine::Guarded([&] { hero.Damage(25, nullptr, 0.f, 0.f); });
    EXPECT_EQ(hero.CurrentHealth, 0);
    EXPECT_EQ(counts.death, 0);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("NullReferenceError"), std::string::npos);
}

TEST_F(HealthTest, ADeathHappensOnceUntilARevivalAndEachRevivalBringsItBack) {
    Health& health = MakeEnemy([](Health& h) { h.DestroyOnDeath = false; });
    auto& spare = health.gameObject().AddComponent<engine::BoxCollider2D>();
    // Disabled before the death, to show that a revival turns on only the colliders the death
    // turned off, not each one on the object.
    spare.set_enabled(false);
    health.Kill();
    health.Kill();
    EXPECT_EQ(counts.death, 1);

    health.Revive();
    EXPECT_EQ(counts.revive, 1);
    EXPECT_FALSE(health.IsDead());
    EXPECT_EQ(health.CurrentHealth, 10);
    EXPECT_TRUE(ColliderOn(health));
    EXPECT_FALSE(spare.enabled());
    EXPECT_EQ(health.character()->ConditionState.CurrentState, Conditions::Normal);
    EXPECT_FALSE(AnimatorOf(health).GetBool("Death"));

    health.Kill();
    EXPECT_EQ(counts.death, 2);
}

TEST_F(HealthTest, TheDestructionWaitsItsDelayAndARevivalCancelsIt) {
    Health& health = MakeEnemy([](Health& h) { h.DelayBeforeDestruction = 0.5f; });
    health.Kill();
    // Three frames of 0.125 s reach 0.375 s, and the fourth reaches the delay of 0.5 s exactly.
    // These steps are exact in binary, so no rounding can shift the frame on which the object
    // goes.
    for (int i = 0; i < 3; ++i) engine.Tick(0.125f);
    EXPECT_TRUE(health.gameObject().activeSelf());
    engine.Tick(0.125f);
    EXPECT_FALSE(health.gameObject().activeSelf());

    health.gameObject().SetActive(true);
    health.Kill();
    engine.Tick(0.1f);
    health.Revive();
    // A full second passes, twice the delay, so a destruction still pending from the second death
    // would have switched the object off by now.
    for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
    EXPECT_TRUE(health.gameObject().activeSelf());
}

TEST_F(HealthTest, ReactivatingADeadObjectBringsItBackUnlessItKeepsItsHealth) {
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        Health& health = MakeEnemy([&](Health& h) { h.ResetHealthOnEnable = reset; });
        // Opens a 5 s invincibility period. Kill goes through in spite of it, and the period must
        // be gone once the object is active again, whether or not the health is reset.
        health.Damage(4, nullptr, 0.f, 5.f);
        health.Kill();
        ASSERT_FALSE(health.gameObject().activeSelf());
        health.gameObject().SetActive(true);
        EXPECT_EQ(health.IsDead(), !reset);
        EXPECT_EQ(health.CurrentHealth, reset ? 10 : 0);
        EXPECT_EQ(ColliderOn(health), reset);
        EXPECT_FALSE(health.TemporaryInvulnerable);
    }
}

// Guards against set-up work on the first frame putting the health back to its initial value: 10
// minus 4 has to be 6 after the frame too.
TEST_F(HealthTest, AHitBeforeTheFirstFrameIsKept) {
    Health& health = MakeEnemy();
    health.Damage(4, nullptr, 0.f, 0.f);
    engine.Tick(0.01f);
    EXPECT_EQ(health.CurrentHealth, 6);
}

TEST_F(HealthTest, HealingStaysWithinTheMaximum) {
    Health& health = MakeEnemy([](Health& h) { h.MaximumHealth = 12; });
    health.Damage(5, nullptr, 0.f, 0.f);
    // Starting from 10, the hit leaves 5 and healing by 3 gives 8. A further 30 would give 38 and
    // stops at the maximum of 12; SetHealth keeps to the same range of 0 to 12.
    health.GetHealth(3, nullptr);
    EXPECT_EQ(health.CurrentHealth, 8);
    health.GetHealth(30, nullptr);
    EXPECT_EQ(health.CurrentHealth, 12);
    health.SetHealth(-3, nullptr);
    EXPECT_EQ(health.CurrentHealth, 0);
    health.SetHealth(50, nullptr);
    EXPECT_EQ(health.CurrentHealth, 12);
}

}  // namespace
}  // namespace framework
