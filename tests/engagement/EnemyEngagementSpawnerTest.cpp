/*
 * Checks when an engagement spawner hands out enemies, where they appear and how it counts them.
 * Each test loads a small scene with a pool and one or two spawners, steps frames of fixed length
 * and compares the number of active copies before and after. Deaths are caused through the enemy's
 * Health, and the spawner's counters are read as component fields. The expected frame numbers
 * build on the frames a test has already played, so an added step shifts the later ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/ArenaFixture.h"
#include "engagement/EnemyEngagementSpawner.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/health/Health.h"

namespace brontovex {
namespace {

// Frames of 0.25 s and intervals of exactly 0.5 s: with the last spawn at time T, the next one
// is due in the first frame whose time exceeds T + 0.5, three frames later.
constexpr float kDt = 0.25f;

class EnemyEngagementSpawnerTest : public ArenaFixture {
protected:
    // The arguments are pasted into JSON text: spawnerFields follows a comma, so it must not be
    // empty, and extraComponents must begin with its own comma. The pool cannot expand, so
    // poolSize limits how many copies are out at once. The mark is in every scene, but only
    // matters to a spawner whose spawnLocation refers to it.
    EnemyEngagementSpawner& LoadSpawner(const std::string& spawnerFields, int poolSize = 5, const std::string& pooled = "Raptor",
                                        const std::string& extraComponents = "") {
        Load(R"({ "id": "spawner", "name": "Spawner", "position": [5, 1], "components": [
                    { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": ")" +
             pooled + R"(.json" },
                      "PoolSize": )" +
             std::to_string(poolSize) + R"(, "PoolCanExpand": false } },
                    { "type": "EnemyEngagementSpawner", "fields": { "MinFrequency": 0.5, "MaxFrequency": 0.5, )" +
             spawnerFields + " } }" + extraComponents + R"( ] },
                { "id": "mark", "name": "Mark", "position": [9, 2] })");
        return Get<EnemyEngagementSpawner>("spawner");
    }

    int Value(const EnemyEngagementSpawner& spawner, const std::string& field) { return Read(spawner, field).get<int>(); }

    // The frames (counted from 1 from now) in which a new raptor became active.
    std::vector<int> SpawnFrames(int frames) {
        std::vector<int> spawned;
        std::size_t active = ActiveCopies("Raptor").size();
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1, kDt);
            const std::size_t now = ActiveCopies("Raptor").size();
            // Two new copies in one frame give that frame number twice. Only the net growth is
            // seen: a copy that left in the same frame as another arrived would hide the arrival.
            for (std::size_t i = active; i < now; ++i) spawned.push_back(frame);
            active = now;
        }
        return spawned;
    }

    // The enemy must have a Health. The tests read the defeat counter straight after this call, so
    // the death has to be counted within it, not in a later frame.
    static void Kill(engine::GameObject* enemy) { enemy->GetComponent<framework::Health>()->Kill(); }
};

// Eight silent frames bring the clock to 2.0 s, so frame 1 after the switch spawns at 2.25 s. The
// next spawn must come after 2.75 s, which is 3.0 s in frame 4, and the third comes in frame 7.
// The 13 frames left over show that the count of 3 is a ceiling.
TEST_F(EnemyEngagementSpawnerTest, SwitchedOnItProducesItsCountOneIntervalApartWithoutItsCountdownReset) {
    EnemyEngagementSpawner& spawner = LoadSpawner(R"("enemiesCount": 3)");
    EXPECT_TRUE(SpawnFrames(8).empty()) << "silent until switched on";
    spawner.set_StartSpawning(true);
    // The game time (2.0 s) is long past the first interval: the first enemy comes at once.
    EXPECT_EQ(SpawnFrames(20), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(Value(spawner, "curEnemiesSpawned"), 3);
}

TEST_F(EnemyEngagementSpawnerTest, EnemiesAppearAtTheSpawnLocationWhenItExistsElseAtTheSpawner) {
    struct Case {
        std::string location;
        bool destroyLocation;
        engine::Vector3 expected;
    };
    for (const Case& c : {Case{R"(, "spawnLocation": { "ref": "mark" })", false, {9.f, 2.f, 0.f}},
                          Case{R"(, "spawnLocation": { "ref": "mark" })", true, {5.f, 1.f, 0.f}}, Case{"", false, {5.f, 1.f, 0.f}}}) {
        LoadSpawner(R"("enemiesCount": 1, "startSpawning": true)" + c.location);
        if (c.destroyLocation) {
            engine.Destroy(Object("mark"));
            engine.ProcessDestructions();
        }
        ASSERT_EQ(SpawnFrames(3).size(), 1u);
        EXPECT_EQ(ActiveCopies("Raptor").front()->transform().position(), c.expected) << c.location << " destroyed " << c.destroyLocation;
    }
}

// EnemiesRemaining is not raised to zero: a count of -2 reads as -2. Twelve frames would be time
// enough for four spawns.
TEST_F(EnemyEngagementSpawnerTest, ACountOfZeroOrLessNeverProducesAndIsAllDefeatedFromTheStart) {
    for (const int count : {0, -2}) {
        EnemyEngagementSpawner& spawner = LoadSpawner(R"("startSpawning": true, "enemiesCount": )" + std::to_string(count));
        EXPECT_TRUE(spawner.AllEnemiesDefeated());
        EXPECT_TRUE(SpawnFrames(12).empty());
        EXPECT_EQ(spawner.EnemiesRemaining(), count);
    }
}

TEST_F(EnemyEngagementSpawnerTest, APoolThatYieldsNothingStillUsesUpTheAllowance) {
    EnemyEngagementSpawner& spawner = LoadSpawner(R"("enemiesCount": 3, "startSpawning": true)", 1);
    EXPECT_EQ(SpawnFrames(3), std::vector<int>{3});
    // The only raptor is out: the attempts of frames 6 and 7 find the pool empty and still count.
    Frames(4, kDt);
    // The second attempt comes at 1.5 s, the first frame past 0.75 + 0.5. The third follows one
    // frame later instead of three, so an attempt on an empty pool uses up the count without
    // restarting the interval.
    EXPECT_EQ(Value(spawner, "curEnemiesSpawned"), 3);
    Kill(ActiveCopies("Raptor").front());
    EXPECT_TRUE(SpawnFrames(20).empty()) << "the raptor is back in the pool, but the allowance is spent";
    EXPECT_EQ(Value(spawner, "enemiesDefeated"), 1);
    EXPECT_FALSE(spawner.AllEnemiesDefeated());
}

// One raptor in the pool, handed out three times: each of its deaths counts once, so the fight
// is not over while the third is still alive.
TEST_F(EnemyEngagementSpawnerTest, AnEnemyHandedOutAgainCountsEachOfItsDeathsOnce) {
    EnemyEngagementSpawner& spawner = LoadSpawner(R"("enemiesCount": 3, "startSpawning": true)", 1);
    std::vector<int> defeatedAfterEachDeath;
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(SpawnFrames(3).size(), 1u) << "round " << round;
        EXPECT_FALSE(spawner.AllEnemiesDefeated()) << "round " << round << ": an enemy of the count is alive";
        Kill(ActiveCopies("Raptor").front());
        defeatedAfterEachDeath.push_back(Value(spawner, "enemiesDefeated"));
    }
    EXPECT_EQ(defeatedAfterEachDeath, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(spawner.AllEnemiesDefeated());
    EXPECT_EQ(spawner.EnemiesRemaining(), 0);
}

// Two spawners drawing on one pool of one raptor: the first produces it, then the second. Each
// counts every death of an enemy it has produced, once.
TEST_F(EnemyEngagementSpawnerTest, AnEnemyProducedByTwoSpawnersCountsForBoth) {
    Load(R"({ "id": "spawner", "name": "Spawner", "components": [
                { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "Raptor.json" }, "PoolSize": 1, "PoolCanExpand": false } },
                { "type": "EnemyEngagementSpawner", "fields": { "MinFrequency": 0.5, "MaxFrequency": 0.5, "enemiesCount": 1, "startSpawning": true } },
                { "type": "EnemyEngagementSpawner", "fields": { "MinFrequency": 0.5, "MaxFrequency": 0.5, "enemiesCount": 1 } } ] })");
    const std::vector<EnemyEngagementSpawner*> spawners = Object("spawner").GetComponents<EnemyEngagementSpawner>();
    ASSERT_EQ(spawners.size(), 2u);
    ASSERT_EQ(SpawnFrames(3).size(), 1u);
    Kill(ActiveCopies("Raptor").front());
    Frames(1, kDt);
    spawners[1]->set_StartSpawning(true);
    ASSERT_EQ(SpawnFrames(3).size(), 1u) << "the second spawner hands the same raptor out";
    EXPECT_FALSE(spawners[1]->AllEnemiesDefeated());
    Kill(ActiveCopies("Raptor").front());
    // The first spawner goes on counting the raptor it once produced, so its defeats reach 2
    // although its count is 1.
    EXPECT_EQ(Value(*spawners[0], "enemiesDefeated"), 2);
    EXPECT_EQ(Value(*spawners[1], "enemiesDefeated"), 1);
    EXPECT_TRUE(spawners[1]->AllEnemiesDefeated());
}

TEST_F(EnemyEngagementSpawnerTest, ASpawnerWhoseOwnHealthFellToZeroStopsButStillCountsItsEnemies) {
    // DestroyOnDeath is off so that the spawner outlives its own death and its counter can still
    // be read. Two enemies of the count and four raptors in the pool are left, so neither limit
    // explains the silence after the kill.
    EnemyEngagementSpawner& spawner = LoadSpawner(R"("enemiesCount": 3, "startSpawning": true)", 5, "Raptor",
                                                  R"(, { "type": "Health", "fields": { "InitialHealth": 2, "DestroyOnDeath": false } })");
    EXPECT_EQ(SpawnFrames(3), std::vector<int>{3});
    Get<framework::Health>("spawner").Kill();
    EXPECT_TRUE(SpawnFrames(12).empty());
    Kill(ActiveCopies("Raptor").front());
    EXPECT_EQ(Value(spawner, "enemiesDefeated"), 1);
}

TEST_F(EnemyEngagementSpawnerTest, AnObjectWithoutPoolableObjectFailsWithTheExactMessageAndIsTriedAgainNextFrame) {
    EnemyEngagementSpawner& spawner = LoadSpawner(R"("enemiesCount": 2, "startSpawning": true)", 1, "Rock");
    engine::LogCapture log;
    Frames(6, kDt);
    const std::string message = "Spawner is trying to spawn objects that don't have a PoolableObject component.";
    // The last spawn time stays at 0, so the wait that ends in frame 3 is over in each later frame
    // too: six frames less the first two give four messages. Unlike an empty pool, this failure
    // uses up none of the count.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>(4, message)) << "frames 3, 4, 5 and 6";
    EXPECT_EQ(Value(spawner, "curEnemiesSpawned"), 0);
    EXPECT_EQ(Read(spawner, "_lastSpawnTimestamp"), 0.0);
    EXPECT_FALSE(Object("[SimpleObjectPooler] Rock/Rock").activeSelf());
}

}  // namespace
}  // namespace brontovex
