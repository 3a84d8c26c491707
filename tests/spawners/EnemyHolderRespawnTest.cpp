/*
 * Checks that a pooled holder revives the enemies inside it each time it is handed out. The
 * spawner's pool holds one holder and cannot grow, so each hand-out reuses the same enemies with
 * whatever health they had left. Tests kill the enemies, switch the holder off to free it, and
 * wait for the spawner to bring it back. A holder without the pooling component is reported as an
 * error.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Log.h"
#include "platform/framework/health/Health.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// A spawner handing out, once a second, the one holder of its pool: a group of a raptor and a
// pterodactyl that stay where they fall and keep their health over a re-enable, so that only
// the holder revives them.
class EnemyHolderRespawnTest : public TrapFixture {
protected:
    // Writes the holder's template before a test loads a level, since the pooler in that level
    // refers to it by file name.
    EnemyHolderRespawnTest() {
        folder.Write("Holder.json", R"({ "name": "Holder", "components": [ { "type": "PoolableObject" }, { "type": "EnemyHolderRespawn" } ],
            "children": [ { "name": "Raptor", "components": [ { "type": "Health", "fields": )" +
                                        std::string(kEnemyHealth) + R"( } ] },
                          { "name": "Ptero", "components": [ { "type": "Health", "fields": )" +
                                        kEnemyHealth + R"( } ] } ] })");
    }
    void LoadSpawner() {
        Load(R"({ "id": "spawner", "name": "Spawner", "components": [
            { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "Holder.json" }, "PoolSize": 1, "PoolCanExpand": false } },
            { "type": "TimedSpawner", "fields": { "MinFrequency": 1, "MaxFrequency": 1 } } ] })");
    }
    // The path runs from the pooler's container through the pooled holder to the enemy, so it
    // resolves only once the pool is filled.
    framework::Health& EnemyHealth(const char* enemy) {
        return Get<framework::Health>(std::string("[SimpleObjectPooler] Holder/Holder/") + enemy);
    }
    engine::GameObject& Holder() { return Object("[SimpleObjectPooler] Holder/Holder"); }

    // Dead enemies are neither destroyed nor healed by being enabled, so a full health of 2 after
    // a hand-out can come only from the holder.
    static constexpr const char* kEnemyHealth =
        R"({ "InitialHealth": 2, "MaximumHealth": 2, "DestroyOnDeath": false, "ResetHealthOnEnable": false })";
};

TEST_F(EnemyHolderRespawnTest, EachHandOutRevivesTheEnemiesThatAreActiveInTheHolder) {
    engine::LogCapture log;
    LoadSpawner();
    Frames(70);
    ASSERT_TRUE(Holder().activeSelf());
    // A second round shows that the revival is not limited to the first reuse.
    for (int round = 0; round < 2; ++round) {
        EnemyHealth("Raptor").Kill();
        EnemyHealth("Ptero").Kill();
        // Frees the holder: while it is active, the pool has nothing else to hand out.
        Holder().SetActive(false);
        Frames(60);
        ASSERT_TRUE(Holder().activeSelf()) << "handed out again";
        EXPECT_FALSE(EnemyHealth("Raptor").IsDead()) << "round " << round;
        EXPECT_EQ(EnemyHealth("Raptor").CurrentHealth, 2);
        EXPECT_FALSE(EnemyHealth("Ptero").IsDead());
    }
    // An enemy switched off inside the holder is left as it is.
    EnemyHealth("Raptor").Kill();
    EnemyHealth("Ptero").Kill();
    // Switched off on its own, the pterodactyl stays inactive when the holder is enabled, and so
    // it must still be dead afterwards.
    Object("[SimpleObjectPooler] Holder/Holder/Ptero").SetActive(false);
    Holder().SetActive(false);
    Frames(60);
    EXPECT_FALSE(EnemyHealth("Raptor").IsDead());
    EXPECT_TRUE(EnemyHealth("Ptero").IsDead());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// The component stands alone in the level with no pool around it, and one frame is enough for the
// error to appear.
TEST_F(EnemyHolderRespawnTest, AHolderWithoutPoolableObjectIsReportedAsANullReference) {
    engine::LogCapture log;
    Load(R"({ "id": "holder", "name": "Holder", "components": [ { "type": "EnemyHolderRespawn" } ] })");
    Frames(1);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("NullReferenceError"), std::string::npos);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("Holder has no PoolableObject"), std::string::npos);
}

}  // namespace
}  // namespace brontovex
