#include <gtest/gtest.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/framework/environment/MovingPlatform.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// A spawner at (5, 10) handing out, once a second, the one log of its pool; the log drops 4
// units in half a second along a run-once path and goes back to the pool 0.75 s after each
// hand-out.
class FallingLogTest : public TrapFixture {
protected:
    FallingLogTest() {
        folder.Write("Log.json", R"({ "name": "Log", "layer": "MovingPlatforms", "components": [
            { "type": "PoolableObject", "fields": { "LifeTime": 0.75 } },
            { "type": "Rigidbody2D", "fields": { "bodyType": "Kinematic" } }, { "type": "BoxCollider2D", "fields": { "size": [5.5, 1.4] } },
            { "type": "MovingPlatform", "fields": { "PathElements": [[0, 0, 0], [0, -4, 0]], "Speed": 8, "CycleOption": "OnlyOnce" } },
            { "type": "FallingLog" } ] })");
    }
    engine::GameObject& Log() { return Object("[SimpleObjectPooler] Log/Log"); }
    framework::MovingPlatform& Platform() { return Get<framework::MovingPlatform>("[SimpleObjectPooler] Log/Log"); }
    // Runs on to `seconds` of game time.
    void RunTo(float seconds) {
        while (engine::Time::time() < seconds) Frames(1);
    }
};

TEST_F(FallingLogTest, EveryHandOutRidesThePathAgainFromTheSpawner) {
    engine::LogCapture log;
    Load(R"({ "id": "spawner", "name": "Spawner", "position": [5, 10, 0], "components": [
        { "type": "SimpleObjectPooler", "fields": { "GameObjectToPool": { "asset": "Log.json" }, "PoolSize": 1, "PoolCanExpand": false } },
        { "type": "TimedSpawner", "fields": { "MinFrequency": 1, "MaxFrequency": 1 } } ] })");
    for (int handOut = 1; handOut <= 3; ++handOut) {
        const auto handedOutAt = static_cast<float>(handOut);
        RunTo(handedOutAt + 0.3f);
        ASSERT_TRUE(Log().activeSelf()) << "hand-out " << handOut;
        EXPECT_FALSE(Platform().EndReached());
        EXPECT_FLOAT_EQ(Log().transform().position().x, 5.f);
        EXPECT_GT(Log().transform().position().y, 6.5f);
        EXPECT_LT(Log().transform().position().y, 9.5f) << "on its way down";
        RunTo(handedOutAt + 0.6f);
        EXPECT_TRUE(Platform().EndReached());
        EXPECT_FLOAT_EQ(Log().transform().position().y, 6.f);
        RunTo(handedOutAt + 0.9f);
        EXPECT_FALSE(Log().activeSelf()) << "back in its pool";
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace brontovex
