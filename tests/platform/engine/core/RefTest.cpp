/*
 * Checks how a Ref behaves once its target is gone: it tests false, equals a Ref that was never
 * set, and throws NullReferenceError when used. The engine catches that error around the failing
 * component step, logs it and carries on with the other components. Since Destroy takes effect
 * during a tick, the tests run one before they look at the reference.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace engine {
namespace {

// Uses its target every frame, the way game code uses an editor-set reference.
class Follower : public Behaviour {
public:
    Ref<Transform> target;
    int updates = 0;
    void Update() override {
        // Counted before the target is used, so an update that throws is counted as well.
        ++updates;
        transform().set_position(target->position());
    }
};

class Counter : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(RefTest, AReferenceToADestroyedObjectReadsEmptyAsIfNeverSet) {
    Engine engine;
    GameObject& object = engine.CreateObject("Target");
    Ref<GameObject> toObject(object);
    Ref<Transform> toTransform(object.transform());
    EXPECT_EQ(toObject.get(), &object);
    engine.Destroy(object);
    engine.Tick(0.1f);
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toTransform);
    EXPECT_EQ(toObject, Ref<GameObject>());
    EXPECT_THROW(toObject->name(), NullReferenceError);
}

TEST(RefTest, UsingAnEmptyReferenceFailsThatStepOnlyAndIsLogged) {
    Engine engine;
    GameObject& target = engine.CreateObject("Target");
    auto& follower = engine.CreateObject("Follower").AddComponent<Follower>();
    follower.target = target.transform();
    auto& counter = engine.CreateObject("Counter").AddComponent<Counter>();
    engine.Tick(0.1f);
    engine.Destroy(target);
    engine.Tick(0.1f);

    // The target still exists during the second tick, whose end removes it, so the first two
    // updates succeed. The capture begins here and sees the two failing ones: four updates in all,
    // two errors.
    LogCapture log;
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(follower.updates, 4);
    EXPECT_EQ(counter.updates, 4);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(log.Texts(LogLevel::Error)[0],
              "Follower (Follower.Update): NullReferenceError: Object reference not set to an instance of an object (Transform)");
}

TEST(RefTest, ASlotReusedByANewObjectDoesNotReviveAnOldReference) {
    Engine engine;
    Ref<GameObject> old(engine.CreateObject("Old"));
    engine.Destroy(*old);
    engine.Tick(0.1f);
    GameObject& fresh = engine.CreateObject("Fresh");
    EXPECT_FALSE(old);
    // Even if the new object takes over the old one's place, the old reference must not lead to
    // it.
    EXPECT_NE(old.get(), &fresh);
}

}  // namespace
}  // namespace engine
