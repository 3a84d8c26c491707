/*
 * Checks a PoolableObject's spawn event, its timed return to the pool and its Destroy, which here
 * means deactivation. The fixture puts one on a plain object without any pool, so activeSelf alone
 * shows whether the object went back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/pooling/PoolableObject.h"

namespace framework {
namespace {

class PoolableObjectTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // The references are initialised in declaration order, so engine must stay above object, and
    // object above poolable.
    engine::GameObject& object = engine.CreateObject("Fireball");
    PoolableObject& poolable = object.AddComponent<PoolableObject>();
};

TEST_F(PoolableObjectTest, TriggerOnSpawnCompleteTellsEveryListenerInOrderEachTime) {
    std::vector<std::string> heard;
    poolable.OnSpawnComplete.AddListener([&] { heard.emplace_back("first"); });
    poolable.OnSpawnComplete.AddListener([&] { heard.emplace_back("second"); });
    poolable.TriggerOnSpawnComplete();
    poolable.TriggerOnSpawnComplete();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(PoolableObjectTest, ALifeTimeSendsTheObjectBackToItsPoolWhenItRunsOutAndStartsAgainAtEachEnable) {
    struct Case {
        float lifeTime;
        int framesActive;  // -1: never goes back by itself
    };
    // Frames are 0.25 long: a life of 1 ends on the 4th, and 0.3 on the 2nd, as 0.25 is not enough
    // and 0.5 is. Zero and negative lives never end.
    for (const Case& c : {Case{1.f, 4}, Case{0.3f, 2}, Case{0.f, -1}, Case{-1.f, -1}}) {
        // Switched off first, so the SetActive(true) below is a real enable that starts with the
        // new LifeTime.
        object.SetActive(false);
        poolable.LifeTime = c.lifeTime;
        // The second round must take as many frames as the first, which shows that the timer
        // restarts in full.
        for (int round = 0; round < 2; ++round) {
            object.SetActive(true);
            int frames = 0;
            // The cap of 10 frames ends the loop for objects that never go back; it is well above
            // the largest expected count of 4.
            while (object.activeSelf() && frames < 10) {
                engine.Tick(0.25f);
                ++frames;
            }
            EXPECT_EQ(object.activeSelf() ? -1 : frames, c.framesActive) << "LifeTime " << c.lifeTime << ", round " << round;
            object.SetActive(false);
        }
    }
}

TEST_F(PoolableObjectTest, DestroyDeactivatesTheObjectWithoutDestroyingIt) {
    poolable.Destroy();
    // Gives a destruction queued for the end of the frame the chance to happen before the lookup
    // below.
    engine.Tick(0.1f);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(engine.scenes().activeScene().FindByPath("Fireball"), &object);
}

}  // namespace
}  // namespace framework
