/*
 * Follows a whole fight from hidden enemies to the reopened level. LoadArena builds an arena
 * object whose children are its two cut-offs and its spawners, and places the brutes beside it in
 * the scene. A test then starts the fight by hand, kills hand-placed or pooled enemies and steps
 * frames. Deaths change the counts at once, while the status moves to Stopped during a frame, so
 * tests look at it both before and after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "engagement/EnemyEngagement.h"
#include "engagement/EnemyEngagementSpawner.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/LevelManager.h"

namespace brontovex {
namespace {

using Status = EnemyEngagement::EngagementStatus;

// An arena between x 30 and 50, with two hand-placed brutes available and spawners of raptors and
// pterodactyls (one enemy each, due in the first frame after they are switched on) as children.
class EnemyEngagementTest : public ArenaFixture {
protected:
    // The object gets no id, so tests find it by its path, such as "Arena/Raptors". Spawning is
    // left unset in the fields, as switching it on is the fight's job.
    static std::string Spawner(const std::string& name, const std::string& pooled, bool active = true) {
        return R"({ "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "components": [
                    { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": ")" +
               pooled + R"(.json" }, "PoolSize": 2 } },
                    { "type": "EnemyEngagementSpawner", "fields": { "enemiesCount": 1, "MinFrequency": 0.01, "MaxFrequency": 0.01 } } ] })";
    }

    // `enemies`: the hand-placed enemies by id; `spawners`: child objects of the arena.
    EnemyEngagement& LoadArena(const std::vector<std::string>& enemies, const std::vector<std::string>& spawners, bool withBounds = true) {
        std::string enemyRefs;
        // The std::string wrapper is needed because the separator before it is a plain character
        // pointer, and two of those can't be joined with a plus.
        for (const std::string& id : enemies) enemyRefs += (enemyRefs.empty() ? "" : ", ") + std::string(R"({ "ref": ")") + id + R"(" })";
        // Positions of children are relative to the arena at x 40, so -10 and 10 give the sides 30
        // and 50.
        std::string children =
            R"({ "id": "left", "name": "Left", "position": [-10, 0] }, { "id": "right", "name": "Right", "position": [10, 0] })";
        for (const std::string& spawner : spawners) children += ", " + spawner;
        const std::string bounds =
            withBounds
                ? R"(, { "type": "EngagementBounds", "fields": { "leftCutoff": { "ref": "left" }, "rightCutoff": { "ref": "right" } } })"
                : "";
        Load(R"({ "id": "arena", "name": "Arena", "position": [40, 0], "components": [
                    { "type": "EnemyEngagement", "fields": { "enemies": [ )" +
             enemyRefs + " ] } }" + bounds + R"( ],
                  "children": [ )" +
             children + R"( ] },
                { "id": "brute1", "name": "Brute1", "position": [45, 0], "components": [ { "type": "Health" } ] },
                { "id": "brute2", "name": "Brute2", "position": [47, 0], "components": [ { "type": "Health" } ] })");
        // The first frame passes here, so the frames a test counts begin after the level has
        // started.
        Frames(1);
        return Get<EnemyEngagement>("arena");
    }

    // Takes hand-placed enemies by id. The overload below takes the copies from a pool, which have
    // no id.
    void Kill(const std::string& enemy) { Get<framework::Health>(enemy).Kill(); }
    static void Kill(engine::GameObject* enemy) { enemy->GetComponent<framework::Health>()->Kill(); }
};

TEST_F(EnemyEngagementTest, HandPlacedEnemiesAreHiddenFromTheLevelsStartUntilTheFightStarts) {
    EnemyEngagement& fight = LoadArena({"brute1", "brute2"}, {});
    EXPECT_FALSE(Object("brute1").activeSelf());
    EXPECT_FALSE(Object("brute2").activeSelf());
    EXPECT_EQ(fight.currentStatus, Status::NotStarted);
    // Further frames alone must not start the fight, even though both brutes are present.
    Frames(5);
    EXPECT_EQ(fight.currentStatus, Status::NotStarted);

    fight.StartEnemyEngagement();
    EXPECT_TRUE(Object("brute1").activeSelf());
    EXPECT_TRUE(Object("brute2").activeSelf());
    EXPECT_EQ(fight.enemiesRemaining, 2);
    EXPECT_EQ(fight.currentStatus, Status::Running);
}

TEST_F(EnemyEngagementTest, AFightWithNoEnemiesAndNoSpawnersEndsOnTheFirstFrameAfterItStarts) {
    EnemyEngagement& fight = LoadArena({}, {});
    fight.StartEnemyEngagement();
    EXPECT_EQ(LevelBounds().min.x, 30.f);
    EXPECT_EQ(LevelBounds().max.x, 50.f);
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
    EXPECT_EQ(LevelBounds().max.x, 51.f) << "the opening's first pass";
    // The frame that ended the fight also made the first widening, to 51. Eighteen more frames
    // reach 69 and the nineteenth puts back the original 200.
    Frames(19);
    EXPECT_EQ(LevelBounds().max.x, 200.f);
}

TEST_F(EnemyEngagementTest, AFightWithHandPlacedEnemiesOnlyEndsInTheFirstFrameAfterTheLastOfThemIsReportedDead) {
    EnemyEngagement& fight = LoadArena({"brute1", "brute2"}, {});
    fight.StartEnemyEngagement();
    Kill("brute1");
    Frames(3);
    EXPECT_EQ(fight.currentStatus, Status::Running);
    Kill("brute2");
    EXPECT_EQ(fight.enemiesRemaining, 0);
    // The last death brings the number to 0 immediately, but the status is still Running until the
    // next frame looks at it.
    EXPECT_EQ(fight.currentStatus, Status::Running);
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
}

TEST_F(EnemyEngagementTest, AnEnemyRevivedAndKilledAgainIsCountedTwiceAndTheFightStillEnds) {
    EnemyEngagement& fight = LoadArena({"brute1", "brute2"}, {});
    fight.StartEnemyEngagement();
    Kill("brute1");
    Object("brute1").SetActive(true);
    Get<framework::Health>("brute1").Revive();
    Kill("brute1");
    Kill("brute2");
    // Two deaths of brute1 and one of brute2 take 3 from 2. The fight has to end at -1 too, so its
    // end check can't demand exactly zero.
    EXPECT_EQ(fight.enemiesRemaining, -1);
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
}

TEST_F(EnemyEngagementTest, AFightWithSpawnersOnlyEndsInTheFirstFrameInWhichEverySpawnerReportsAllDefeated) {
    EnemyEngagement& fight = LoadArena({}, {Spawner("Raptors", "Raptor"), Spawner("Pteros", "Ptero")});
    fight.StartEnemyEngagement();
    // A frame of 1/60 s, about 0.017 s, is longer than the 0.01 s interval, so one frame is enough
    // for both spawners to produce their enemy.
    Frames(1);
    ASSERT_EQ(ActiveCopies("Raptor").size(), 1u);
    ASSERT_EQ(ActiveCopies("Ptero").size(), 1u);
    Kill(ActiveCopies("Raptor").front());
    // One spawner is done and the other is not, so these frames show that a single finished
    // spawner does not end the fight.
    Frames(3);
    EXPECT_EQ(fight.currentStatus, Status::Running);
    Kill(ActiveCopies("Ptero").front());
    EXPECT_EQ(fight.currentStatus, Status::Running);
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
}

TEST_F(EnemyEngagementTest, ASpawnerOnAnInactiveChildIsNeitherSwitchedOnNorWaitedFor) {
    EnemyEngagement& fight = LoadArena({}, {Spawner("Raptors", "Raptor"), Spawner("Reserve", "Ptero", false)});
    fight.StartEnemyEngagement();
    // The path lookup also finds the inactive child. Its spawner was left switched off, and the
    // fight's own list below names the raptor spawner alone.
    EXPECT_FALSE(Object("Arena/Reserve").GetComponent<EnemyEngagementSpawner>()->StartSpawning());
    EXPECT_EQ(Read(fight, "spawners"), engine::Json::array({"Arena/Raptors"}));
    Frames(1);
    Kill(ActiveCopies("Raptor").front());
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
}

TEST_F(EnemyEngagementTest, WithoutBoundsTheFightSaysSoRunsAndEndsReleasingNothing) {
    engine::LogCapture log;
    EnemyEngagement& fight = LoadArena({"brute1"}, {}, false);
    // A copy is needed, because LevelBounds returns a reference to the live bounds and would
    // otherwise be compared with itself.
    const framework::Bounds before = LevelBounds();
    fight.StartEnemyEngagement();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"[EnemyEngagement.StartEnemyEngagement] no bounds set to start enemy engagement"});
    EXPECT_EQ(fight.currentStatus, Status::Running);
    Kill("brute1");
    // Twenty-five frames are more than a full opening takes, so any change to the bounds would
    // have begun by then.
    Frames(25);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
    EXPECT_EQ(LevelBounds(), before);
}

TEST_F(EnemyEngagementTest, AHandPlacedEnemyDestroyedBeforeTheFightIsLeftOutOfIt) {
    EnemyEngagement& fight = LoadArena({"brute1", "brute2"}, {});
    engine.Destroy(Object("brute1"));
    Frames(1);
    fight.StartEnemyEngagement();
    EXPECT_EQ(fight.currentStatus, Status::Running);
    // The number is 1 although two enemies were listed, so the destroyed brute is not counted and
    // the death of brute2 alone ends the fight.
    EXPECT_EQ(fight.enemiesRemaining, 1);
    Kill("brute2");
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
}

TEST_F(EnemyEngagementTest, ASpawnerDestroyedDuringTheFightCountsAsFinished) {
    // Capturing starts before the level loads, so the empty error list at the end covers loading
    // as well as the fight.
    engine::LogCapture log;
    EnemyEngagement& fight = LoadArena({}, {Spawner("Raptors", "Raptor"), Spawner("Pteros", "Ptero")});
    fight.StartEnemyEngagement();
    Frames(1);
    // The spawner goes before its enemy is killed, and the test never kills that pterodactyl. The
    // fight must drop the spawner from what it waits for, or it would run on.
    engine.Destroy(Object("Arena/Pteros"));
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Running) << "the raptor is still alive";
    Kill(ActiveCopies("Raptor").front());
    Frames(1);
    EXPECT_EQ(fight.currentStatus, Status::Stopped);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace brontovex
