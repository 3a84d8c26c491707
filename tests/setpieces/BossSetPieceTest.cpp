/*
 * Plays the boss arena's set pieces: the area that reveals the T-Rex, the end of the enemy waves
 * at its death, and the area that freezes the player. Each test loads the arena from JSON, runs
 * frames, and hands a body straight to a trigger's callback in place of a collision. The first
 * frame after loading matters, because the tests take the arena's starting state from there. Two
 * kinds of trigger are contrasted: showing the T-Rex can be repeated, while freezing the player
 * happens once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/health/Health.h"
#include "setpieces/ActivateTRex.h"
#include "setpieces/DisableControls.h"
#include "spawners/SupplementalEnemySpawner.h"

namespace brontovex {
namespace {

using Conditions = framework::CharacterStates::CharacterConditions;
// A quarter is exact in binary floating point, so four frames add up to exactly 1 s and the end of
// the freeze falls on a known frame.
constexpr float kQuarter = 0.25f;

// The T-Rex arena: a hero, an AI raptor and a crate; the T-Rex (with its Health and BossTRex,
// wired to the wave spawner unless told otherwise); an activation area and a freeze area of 1 s.
class BossSetPieceTest : public ArenaFixture {
protected:
    // The spawner's prefab lists name this file, so it is written before any arena is loaded.
    BossSetPieceTest() { folder.Write("Flyer.json", R"({ "name": "Flyer" })"); }

    // With wired false the boss's field is null, but the spawner object is in the scene either
    // way, so its status can be checked in both cases. Its minimum and maximum time are both 100,
    // which takes chance out of the interval and keeps waves out of these short tests. The crate
    // doubles as the spawn point.
    void LoadArena(bool wired = true) {
        const std::string spawner = wired ? R"({ "ref": "waves", "component": "SupplementalEnemySpawner" })" : "null";
        Load(R"({ "id": "hero", "name": "Hero", "layer": "Player", "components": [ { "type": "BoxCollider2D" },
                    { "type": "PlatformerController" }, { "type": "Character", "fields": { "CharacterType": "Player" } } ] },
                { "id": "raptor", "name": "Raptor", "layer": "Enemies", "components": [ { "type": "BoxCollider2D" },
                    { "type": "Character", "fields": { "CharacterType": "AI" } } ] },
                { "id": "crate", "name": "Crate", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "waves", "name": "Waves", "components": [ { "type": "SupplementalEnemySpawner", "fields": {
                    "topSpawn": { "ref": "crate" }, "bottomSpawn": { "ref": "crate" }, "topSpawnPrefabs": [ { "asset": "Flyer.json" } ],
                    "bottomSpawnPrefabs": [ { "asset": "Flyer.json" } ], "timeBetweenSpawnsMin": 100, "timeBetweenSpawnsMax": 100 } } ] },
                { "id": "trex", "name": "TRex", "components": [ { "type": "Health" },
                    { "type": "BossTRex", "fields": { "supplementalEnemySpawner": )" +
             spawner + R"( } } ] },
                { "id": "show", "name": "Show", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "ActivateTRex", "fields": { "trexGameobject": { "ref": "trex" } } } ] },
                { "id": "freeze", "name": "Freeze", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "DisableControls", "fields": { "amountOfTimeToDisableControls": 1 } } ] })");
    }
    // The trigger's type has to be given, as it selects which component on the object receives the
    // callback.
    template <class Trigger>
    void Enter(const char* trigger, const char* body) {
        static_cast<engine::Component&>(Get<Trigger>(trigger)).OnTriggerEnter2D(Get<engine::Collider2D>(body));
    }
    bool TRexShown() { return Object("trex").activeSelf(); }
    Conditions HeroCondition() { return Get<framework::Character>("hero").ConditionState.CurrentState; }
    bool HeroGravity() { return Get<framework::PlatformerController>("hero").gravityActive(); }
};

TEST_F(BossSetPieceTest, TheTRexStaysHiddenUntilThePlayerEntersAndEachPlayerEntryShowsItAgain) {
    LoadArena();
    Frames(1);
    EXPECT_FALSE(TRexShown());
    Enter<ActivateTRex>("show", "raptor");
    Enter<ActivateTRex>("show", "crate");
    EXPECT_FALSE(TRexShown()) << "an AI character or a body without a character";
    Enter<ActivateTRex>("show", "hero");
    EXPECT_TRUE(TRexShown());
    // Hidden again by hand, so that the second entry has something to show; this trigger is not
    // used up by the first.
    Object("trex").SetActive(false);
    Enter<ActivateTRex>("show", "hero");
    EXPECT_TRUE(TRexShown());
}

TEST_F(BossSetPieceTest, TheTRexsDeathStopsTheWavesOrSaysThatNoSpawnerIsAttached) {
    // The arena is loaded afresh for each case, since the first ends with a dead T-Rex.
    for (const bool wired : {true, false}) {
        SCOPED_TRACE(wired ? "wired" : "no spawner");
        LoadArena(wired);
        Frames(1);
        // The T-Rex is hidden at first, so it is shown and given a frame before it is killed.
        Enter<ActivateTRex>("show", "hero");
        Frames(1);
        // Capturing starts just before the kill, so that messages from loading cannot upset the
        // exact comparison below.
        engine::LogCapture log;
        Get<framework::Health>("trex").Kill();
        // The status is true while the spawner is on: the death turns it off when wired and leaves
        // it on when there is no reference.
        EXPECT_EQ(Get<SupplementalEnemySpawner>("waves").SpawnerStatus(), !wired);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  wired ? std::vector<std::string>{} : std::vector<std::string>{"TRex no enemy spawner attached"});
    }
}

TEST_F(BossSetPieceTest, ThePlayerIsFrozenForItsSecondsOfGameTimeOnceAndNeverAgain) {
    LoadArena();
    Frames(1, kQuarter);
    // An AI character is not frozen and does not use up the area, as the hero's entry right after
    // shows.
    Enter<DisableControls>("freeze", "raptor");
    EXPECT_EQ(Get<framework::Character>("raptor").ConditionState.CurrentState, Conditions::Normal);

    Enter<DisableControls>("freeze", "hero");
    EXPECT_EQ(HeroCondition(), Conditions::Frozen);
    EXPECT_FALSE(HeroGravity());
    // Two frames make 0.5 s. The ten at time scale 0 add nothing, the next brings 0.75 s and the
    // last 1 s, which ends the freeze. Counting real time would have freed the hero during the
    // pause.
    Frames(2, kQuarter);
    engine::Time::set_timeScale(0.f);
    Frames(10, kQuarter);
    // The time scale is static, so it is put back before the count goes on.
    engine::Time::set_timeScale(1.f);
    Frames(1, kQuarter);
    EXPECT_EQ(HeroCondition(), Conditions::Frozen) << "0.75 s of game time so far";
    Frames(1, kQuarter);
    EXPECT_EQ(HeroCondition(), Conditions::Normal);
    EXPECT_TRUE(HeroGravity());

    // Even a respawn does not arm the area again.
    Get<framework::Character>("hero").RespawnAt({0.f, 0.f, 0.f});
    Enter<DisableControls>("freeze", "hero");
    EXPECT_EQ(HeroCondition(), Conditions::Normal) << "spent for the rest of the level";
}

TEST_F(BossSetPieceTest, AFreezeCutShortByItsAreaGoingAwayLetsThePlayerGo) {
    LoadArena();
    Frames(1, kQuarter);
    Enter<DisableControls>("freeze", "hero");
    Frames(1, kQuarter);
    // Just 0.25 s of the 1 s has passed. No frame runs between this and the checks, so switching
    // the area off must itself release the hero and restore gravity.
    Object("freeze").SetActive(false);
    EXPECT_EQ(HeroCondition(), Conditions::Normal);
    EXPECT_TRUE(HeroGravity());
}

}  // namespace
}  // namespace brontovex
