#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Lifecycle.h"

namespace engine {
namespace {

// Records every lifecycle step it gets, tagged with its object's name.
class Recorder : public Behaviour {
public:
    static inline std::vector<std::string>* log = nullptr;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { log->push_back(name() + "." + step); }
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { Recorder::log = &steps; }
    std::vector<std::string> steps;
    Engine engine;
};

TEST_F(LifecycleTest, EveryAwakeAndEnableOfACreationComeBeforeAnyStart) {
    GameObject& a = engine.CreateObject("A");
    a.AddComponent<Recorder>();
    GameObject& b = engine.CreateObject("B");
    b.AddComponent<Recorder>();
    engine.Tick(0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                               "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject& parent = engine.CreateObject("P");
    parent.SetActive(false);
    GameObject& child = engine.CreateObject("C", &parent);
    child.AddComponent<Recorder>();
    engine.Tick(0.1f);
    EXPECT_TRUE(steps.empty());

    parent.SetActive(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    engine.Tick(0.1f);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.OnDisable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& a = engine.CreateObject("A");
    a.AddComponent<Recorder>();
    engine.Tick(0.1f);
    steps.clear();
    Ref<GameObject> ref(a);
    engine.Destroy(a);
    EXPECT_TRUE(ref);
    engine.Tick(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(steps, (std::vector<std::string>{"A.Update", "A.OnDisable", "A.OnDestroy"}));
}

}  // namespace
}  // namespace engine
