/*
 * Checks how the hero's health treats hits with and without the shield, during the invincibility
 * period, and when the shield object is absent. The fixture assembles the hero in code and leaves
 * the shield reference unset, so a test that needs it calls SetShieldField first. Results are
 * gathered through several channels at once: the two listener counters, the event log, the
 * captured engine log and a level manager that records kills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/BrannocHealth.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StepGuard.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/level/EventLog.h"
#include "platform/framework/level/LevelManager.h"

namespace brontovex {
namespace {

using framework::Character;

// Recording replaces the base class's handling of the death, so a test sees who was handed over
// while nothing further happens to the character.
class RecordingLevelManager : public framework::LevelManager {
public:
    std::vector<Character*> killed;
    void KillPlayer(Character* player) override { killed.push_back(player); }
};

// The hero: a player character with a shield object, a renderer, an animator with "Damage", hit
// feedbacks and a health of 10 (the shield starts down).
class BrannocHealthTest : public ::testing::Test {
protected:
    BrannocHealthTest() {
        RegisterAllTypes(engine.registry());
        levelManager = &engine.CreateObject("Level").AddComponent<RecordingLevelManager>();
        engine::GameObject& hero = engine.CreateObject("Hero");
        // The hero is inactive while its components are added and set, so they wake together when
        // it is activated below, with the character type and the feedbacks already in place.
        hero.SetActive(false);
        shield = &engine.CreateObject("Overshield", &hero);
        shield->SetActive(false);
        hero.AddComponent<engine::SpriteRenderer>();
        hero.AddComponent<engine::Animator>().parameters = {{"Damage", engine::AnimatorControllerParameterType::Trigger}};
        character = &hero.AddComponent<Character>();
        character->CharacterType = Character::CharacterTypes::Player;
        feedbacks = &engine.CreateObject("HitFeedback").AddComponent<framework::FeedbackPlayer>();
        health = &hero.AddComponent<BrannocHealth>();
        health->DamageFeedbacks = *feedbacks;
        hero.SetActive(true);
        engine.Tick(0.1f);
        // The listeners only count: hits for damage that runs its course, refused for hits that
        // OnHitZero reports.
        health->OnHit.AddListener([this] { ++hits; });
        health->OnHitZero.AddListener([this] { ++refused; });
    }
    // The shield object is level data: set as a scene file would.
    void SetShieldField() {
        // The shield's id is declared before the fields that name it are applied, and the fixups
        // run last, once the reference has been recorded.
        engine::LoadContext context("test", engine);
        context.DeclareId("shield", *shield);
        engine::SceneLoader::ApplyFields(*health, {{"overshield", {{"ref", "shield"}}}}, context);
        context.RunFixups();
    }
    void Run(float seconds) {
        // Steps of 0.125 add up exactly in binary, so Run(1.f) is 8 ticks; a time that is no
        // multiple is rounded up, 0.3 s giving 3 ticks or 0.375 s.
        for (float t = 0.f; t < seconds; t += 0.125f) engine.Tick(0.125f);
    }

    // The captures are declared before the engine, so they are built first and destroyed last, and
    // cover its whole lifetime.
    engine::LogCapture log;
    framework::testing::EventLog events;
    engine::Engine engine;
    RecordingLevelManager* levelManager = nullptr;
    engine::GameObject* shield = nullptr;
    Character* character = nullptr;
    framework::FeedbackPlayer* feedbacks = nullptr;
    BrannocHealth* health = nullptr;
    int hits = 0;
    int refused = 0;
};

TEST_F(BrannocHealthTest, TheShieldAbsorbsAWholeHitThatOtherwiseRunsItsCourse) {
    SetShieldField();
    health->TurnOnOvershield();
    EXPECT_TRUE(shield->activeSelf());

    // 50 damage against 10 health would kill, so an unchanged 10 shows that the shield takes the
    // whole hit, not just a share. The event still reports the full 50 as caused, next to equal
    // previous and current health.
    health->Damage(50, nullptr, 0.5f, 1.f);
    EXPECT_EQ(health->CurrentHealth, 10);
    EXPECT_FALSE(health->HasOvershield());
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(health->TemporaryInvulnerable);
    ASSERT_EQ(events.Of("DamageTakenEvent").size(), 1u);
    EXPECT_EQ(events.Of("DamageTakenEvent")[0]["currentHealth"], 10);
    EXPECT_EQ(events.Of("DamageTakenEvent")[0]["previousHealth"], 10);
    EXPECT_EQ(events.Of("DamageTakenEvent")[0]["damageCaused"], 50);
    EXPECT_TRUE(health->GetComponent<engine::Animator>()->GetBool("Damage"));
    EXPECT_EQ(feedbacks->playCount(), 1);
    EXPECT_EQ(health->GetComponent<engine::SpriteRenderer>()->color, health->FlickerColor);
    EXPECT_TRUE(levelManager->killed.empty());

    // The next hit after the invincibility period hurts.
    Run(1.f);
    // The shield went down with the first hit, so this one counts: 10 - 4 = 6.
    health->Damage(4, nullptr, 0.f, 0.f);
    EXPECT_EQ(health->CurrentHealth, 6);
}

TEST_F(BrannocHealthTest, AHitDuringTheInvincibilityPeriodOnlyNotifiesAndKeepsTheShield) {
    SetShieldField();
    // This hit takes 10 to 8 and opens a 1 s period. The shield is raised only afterwards, so the
    // second hit meets both protections, and the period is the one that answers: the shield is not
    // spent.
    health->Damage(2, nullptr, 0.f, 1.f);
    health->TurnOnOvershield();
    health->Damage(5, nullptr, 0.f, 1.f);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(health->HasOvershield());
    EXPECT_EQ(health->CurrentHealth, 8);
}

TEST_F(BrannocHealthTest, ALethalHitGoesToTheLevelManagersKillPlayer) {
    // 15 damage on 10 health stops at 0 instead of -5.
    health->Damage(15, nullptr, 0.f, 0.f);
    EXPECT_EQ(health->CurrentHealth, 0);
    EXPECT_EQ(levelManager->killed, (std::vector<Character*>{character}));
    // The death is left to the level manager, and the recording one does nothing with it, so the
    // character is not dead yet.
    EXPECT_FALSE(health->IsDead());
}

TEST_F(BrannocHealthTest, WithoutTheShieldObjectTheSwitchesFailAndTheFlagStays) {
    // The flag follows the object: a failed switch-on leaves it false, and the failed switch-off
    // further down leaves it true. Each failure logs one error, which makes the 2 counted at the
    // end.
    engine::Guarded([&] { health->TurnOnOvershield(); });
    EXPECT_FALSE(health->HasOvershield());
    SetShieldField();
    health->TurnOnOvershield();
    engine.Destroy(*shield);
    engine.Tick(0.1f);
    engine::Guarded([&] { health->TurnOffOvershield(); });
    EXPECT_TRUE(health->HasOvershield());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace brontovex
