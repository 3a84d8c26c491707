/*
 * Runs a TimedSpawner loaded from scene JSON and checks when it spawns, what it does to the object
 * it takes from its pool, and what it logs when it cannot spawn. Load writes a scene whose spawner
 * may have a SimpleObjectPooler beside it, the tests then tick the engine in fixed steps, and
 * Active counts the pooled copies that are switched on. The template files must be in the folder
 * before a scene naming them is loaded, which the constructor sees to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/pooling/PoolableObject.h"
#include "platform/framework/pooling/SimpleObjectPooler.h"
#include "platform/framework/spawning/TimedSpawner.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

// An eighth of a second is exact in binary, so the summed frame times carry no rounding error into
// the interval comparisons.
constexpr float kDt = 0.125f;

class TimedSpawnerTest : public ::testing::Test {
protected:
    // The types are registered first because the scene and template files name their components as
    // text. Bat has ResetHealthOnEnable off, so switching a bat on does not by itself revive it,
    // and a live bat after a spawn shows the spawner's own work. Stone has no PoolableObject, for
    // the refusal test.
    TimedSpawnerTest() {
        brontovex::RegisterAllTypes(engine.registry());
        folder.Write("Bat.json", R"({ "name": "Bat", "components": [ { "type": "PoolableObject" },
            { "type": "Health", "fields": { "ResetHealthOnEnable": false } } ] })");
        folder.Write("Stone.json", R"({ "name": "Stone" })");
    }

    // A spawner at (3, 4) with a pool of `pooled` templates (none when empty).
    TimedSpawner& Load(const std::string& pooled, const std::string& frequencies = R"("MinFrequency": 0.5, "MaxFrequency": 1.5)") {
        // An empty name leaves the pooler out of the component list altogether. "Bat" gives a
        // pooler for Bat.json with 8 copies that cannot grow, enough for the six spawns the first
        // test waits for, as nothing there returns a bat.
        const std::string pool = pooled.empty() ? ""
                                                : R"({ "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": ")" +
                                                      pooled + R"(.json" }, "PoolSize": 8, "PoolCanExpand": false } }, )";
        engine.scenes().LoadSceneFile(folder.Write("spawn.json", R"({ "scene": "Spawn", "objects": [
            { "name": "Spawner", "position": [3, 4], "components": [ )" +
                                                                     pool + R"({ "type": "TimedSpawner", "fields": { )" + frequencies +
                                                                     " } } ] } ] }"));
        return *engine.scenes().activeScene().FindByPath("Spawner")->GetComponent<TimedSpawner>();
    }

    // Looks among the children of the object that holds the pool's copies, which is found by its
    // name. Without such an object the list is empty.
    std::vector<engine::GameObject*> Active(const std::string& name) {
        std::vector<engine::GameObject*> active;
        if (const engine::GameObject* holder = engine.scenes().activeScene().FindByPath("[SimpleObjectPooler] " + name))
            for (const auto& copy : holder->children())
                if (copy->activeSelf()) active.push_back(copy.get());
        return active;
    }

    // Reads the spawner's _nextFrequency through the type registry: the field is written out as
    // JSON and read back as a float. The const_cast only satisfies cast's parameter, since nothing
    // is changed. The value is replaced at each spawn, so a caller must read it before the spawn
    // it belongs to.
    float NextFrequency(const TimedSpawner& spawner) {
        const auto* type = engine.registry().FindExact(spawner);
        return type->layout.FindField("_nextFrequency")->Write(type->cast(const_cast<TimedSpawner&>(spawner))).get<float>();
    }

    engine::Engine engine;
    testing_support::TempFolder folder;
};

TEST_F(TimedSpawnerTest, EachSpawnComesOnceTheDrawnIntervalHasPassedAndRevivesAndAnnouncesTheObject) {
    TimedSpawner& spawner = Load("Bat");
    // The first frame lets the spawner find its pooler and draw its first interval, both of which
    // are read below.
    engine.Tick(kDt);
    ASSERT_NE(spawner.ObjectPooler(), nullptr);

    // A bat that died while in the pool is revived when it is handed out.
    auto* pool = static_cast<SimpleObjectPooler*>(spawner.ObjectPooler());
    engine::GameObject* first = pool->GetPooledGameObject();
    first->GetComponent<Health>()->Kill();
    int announced = 0;
    first->GetComponent<PoolableObject>()->OnSpawnComplete.AddListener([&] { ++announced; });

    float lastSpawn = 0.f;
    float interval = NextFrequency(spawner);
    std::vector<float> intervals;
    // Counting starts at 2 because one frame has already run. Six intervals of at most 1.5 seconds
    // need under 80 frames, so 200 is only a bound that ends the loop if spawning stops.
    for (int frame = 2; frame <= 200 && intervals.size() < 6; ++frame) {
        const std::size_t before = Active("Bat").size();
        const float previous = engine.time().time;
        engine.Tick(kDt);
        const float now = engine.time().time;
        if (Active("Bat").size() > before) {
            // Both bounds together pin the spawn to one frame: now is past the interval, while the
            // frame before was not. With an interval of 0.7, the spawn comes 0.75 after the last
            // one, since 0.625 is too early.
            EXPECT_GT(now - lastSpawn, interval);
            EXPECT_LE(previous - lastSpawn, interval) << "a spawn comes in the first frame it is due";
            intervals.push_back(interval);
            lastSpawn = now;
            interval = NextFrequency(spawner);
        } else {
            EXPECT_LE(now - lastSpawn, interval);
        }
    }
    ASSERT_EQ(intervals.size(), 6u);
    for (const float drawn : intervals) {
        EXPECT_GE(drawn, 0.5f);
        EXPECT_LE(drawn, 1.5f);
    }
    EXPECT_NE(intervals.front(), intervals.back()) << "each interval is drawn anew";
    // The bat stays active after its spawn, so the pool has no reason to hand it out twice and the
    // listener hears one call.
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(first->GetComponent<Health>()->IsDead());
    for (engine::GameObject* bat : Active("Bat")) EXPECT_EQ(bat->transform().position(), (engine::Vector3{3.f, 4.f, 0.f}));
}

TEST_F(TimedSpawnerTest, WithoutAPoolItWarnsOnceWhenItStartsAndNeverSpawns) {
    // Capturing begins before the load, so that a message logged while loading would be seen too.
    engine::LogCapture log;
    TimedSpawner& spawner = Load("");
    for (int frame = 0; frame < 40; ++frame) engine.Tick(kDt);
    // The whole log is compared after 40 frames, or 5 seconds, so a repeated warning or another
    // message would fail here.
    EXPECT_EQ(log.Lines(),
              (std::vector<engine::LogLine>{
                  {engine::LogLevel::Warning,
                   "Spawner: no object pooler (simple or multiple) is attached to this spawner, it won't be able to spawn anything."}}));
    EXPECT_EQ(spawner.ObjectPooler(), nullptr);
}

TEST_F(TimedSpawnerTest, AnObjectWithoutPoolableObjectIsRefusedWithAnErrorAtEachAttempt) {
    engine::LogCapture log;
    Load("Stone", R"("MinFrequency": 0.2, "MaxFrequency": 0.2)");
    for (int frame = 0; frame < 4; ++frame) engine.Tick(kDt);
    // The frames end at 0.125, 0.25, 0.375 and 0.5, and the last three are past the 0.2 interval.
    // Three errors therefore also show that a refused attempt does not restart the wait; otherwise
    // 0.375 would be too early and there would be two.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>(3, "Spawner is trying to spawn objects that don't have a PoolableObject component."));
    EXPECT_TRUE(Active("Stone").empty());
}

}  // namespace
}  // namespace framework
