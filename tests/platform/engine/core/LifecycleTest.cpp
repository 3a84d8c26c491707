/*
 * Pins down the order in which the engine runs the steps of components: waking, starting,
 * updating, disabling and destroying. StepJournal components append entries such as "A.Awake" to a
 * list reached through a static pointer, which the fixture aims at its own vector. A test changes
 * objects or scenes, runs frames with Tick, then takes the entries gathered so far and compares
 * them with the expected order. Activation is journalled at once, while starts, updates and
 * destructions wait for a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/TempFolder.h"
#include "support/TestComponents.h"

namespace engine {
namespace {

using testing_support::StepJournal;
using Steps = std::vector<std::string>;

// The journal pointer is static, so it must not outlive the vector it points to. The constructor
// body runs after the members exist, and the destructor body runs before they are destroyed, so
// the pointer is already null while the engine is being torn down.
class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() {
        StepJournal::journal = &steps;
        testing_support::RegisterTestComponents(engine.registry());
    }
    ~LifecycleTest() override { StepJournal::journal = nullptr; }

    // Hands over the entries and leaves the list empty, so each comparison sees only what happened
    // since the previous call. Some tests call it just to discard the steps of their setup.
    Steps TakeSteps() { return std::exchange(steps, {}); }

    Steps steps;
    Engine engine;
    testing_support::TempFolder folder;
};

TEST_F(LifecycleTest, ASceneWakesInFileOrderAndStartsOnlyAfterEveryObjectIsCreated) {
    const auto file = folder.Write("order.json", R"({ "scene": "Order", "objects": [
        { "name": "A", "components": [ { "type": "StepJournal" } ] },
        { "name": "Hidden", "active": false, "components": [ { "type": "StepJournal" } ] },
        { "name": "B", "components": [ { "type": "StepJournal" } ],
          "children": [ { "name": "C", "components": [ { "type": "StepJournal" } ] } ] } ] })");
    engine.scenes().LoadSceneFile(file);
    // Each object gets both its steps before the next one wakes, and a child follows its parent.
    // The inactive object contributes nothing, and no Start has run yet.
    EXPECT_EQ(TakeSteps(), (Steps{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));

    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update"}));

    // The inactive object wakes on its first activation, starts before its next frame, and then
    // updates in creation (file) order.
    engine.scenes().activeScene().FindByPath("Hidden")->SetActive(true);
    EXPECT_EQ(TakeSteps(), (Steps{"Hidden.Awake", "Hidden.OnEnable"}));
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Hidden.Start", "A.Update", "Hidden.Update", "B.Update", "C.Update"}));
}

TEST_F(LifecycleTest, AwakeRunsOnceEverAndOnEnableOnEachActivation) {
    GameObject& parent = engine.CreateObject("P");
    // The parent is switched off before the child exists, so the child's component is added to an
    // object that is inactive through its parent and doesn't wake, not even during a tick.
    parent.SetActive(false);
    GameObject& child = engine.CreateObject("C", &parent);
    child.AddComponent<StepJournal>();
    engine.Tick(0.1f);
    EXPECT_TRUE(TakeSteps().empty());

    parent.SetActive(true);
    engine.Tick(0.1f);
    // No tick follows this second switch, so it adds just OnDisable and OnEnable to the journal; a
    // second Awake would show up here.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(TakeSteps(), (Steps{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.OnDisable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsFrameStepsButNotItsSiblings) {
    GameObject& object = engine.CreateObject("O");
    auto& first = object.AddComponent<StepJournal>();
    object.AddComponent<StepJournal>();
    engine.Tick(0.1f);
    TakeSteps();
    first.set_enabled(false);
    engine.Tick(0.1f);
    first.set_enabled(true);
    // Both components journal under the same object name. The single "O.Update" therefore comes
    // from the second one, which kept running while the first was disabled.
    EXPECT_EQ(TakeSteps(), (Steps{"O.OnDisable", "O.Update", "O.OnEnable"}));
}

// Instantiates a copy of its template from inside Update.
class Spawner : public Behaviour {
public:
    GameObject* original = nullptr;
    void Update() override {
        if (!original) return;
        Engine::Current().Instantiate(*original);
        // Clearing the pointer limits the spawner to one copy; otherwise the second tick would add
        // another pair of waking steps to the journal.
        original = nullptr;
    }
};

TEST_F(LifecycleTest, AnObjectMadeDuringUpdateWakesAtOnceAndStartsBeforeItsFirstFrame) {
    GameObject& shelf = engine.CreateObject("Shelf");
    // The template sits under an inactive parent, so it never wakes itself and all journal entries
    // come from the copy, which is made outside the shelf.
    shelf.SetActive(false);
    GameObject& original = engine.CreateObject("Copy", &shelf);
    original.AddComponent<StepJournal>();
    engine.CreateObject("Spawner").AddComponent<Spawner>().original = &original;

    engine.Tick(0.1f);
    // The copy wakes inside the Instantiate call but isn't started or updated in the frame that
    // made it.
    EXPECT_EQ(TakeSteps(), (Steps{"Copy.Awake", "Copy.OnEnable"}));
    engine.Tick(0.1f);
    EXPECT_EQ(TakeSteps(), (Steps{"Copy.Start", "Copy.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& parent = engine.CreateObject("A");
    parent.AddComponent<StepJournal>();
    engine.CreateObject("B", &parent).AddComponent<StepJournal>();
    engine.Tick(0.1f);
    TakeSteps();
    Ref<GameObject> ref(parent);
    engine.Destroy(parent);
    // Destroy only schedules the removal: the reference still holds, and both objects get one more
    // Update in the coming tick.
    EXPECT_TRUE(ref);
    engine.Tick(0.1f);
    EXPECT_FALSE(ref);
    // The whole subtree is disabled before any part of it gets OnDestroy, parent first in both
    // passes.
    EXPECT_EQ(TakeSteps(), (Steps{"A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, APersistentObjectSurvivesASceneChangeAndTheRestIsDestroyed) {
    // LoadScene finds scenes by their name in this list, so the file has to be added before it can
    // be loaded.
    engine.scenes().list().Add("Next", folder.Write("next.json", R"({ "scene": "Next", "objects": [ { "name": "N" } ] })"));
    GameObject& keeper = engine.CreateObject("Keeper");
    keeper.AddComponent<StepJournal>();
    engine.DontDestroyOnLoad(keeper);
    engine.CreateObject("Gone").AddComponent<StepJournal>();
    TakeSteps();
    ASSERT_TRUE(engine.scenes().LoadScene("Next"));
    engine.Tick(0.1f);
    const Steps steps = TakeSteps();
    // The test searches for single entries because only the fate of these two objects matters, not
    // the full order around the scene change.
    EXPECT_NE(std::find(steps.begin(), steps.end(), "Gone.OnDestroy"), steps.end());
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "Keeper.OnDisable"), steps.end());
    EXPECT_EQ(engine.scenes().activeScene().name(), "Next");
    EXPECT_EQ(engine.FindObjectOfType<StepJournal>(), keeper.GetComponent<StepJournal>());
}

TEST_F(LifecycleTest, ASceneOutsideTheListIsRefusedAndTheCurrentOneStays) {
    LogCapture log;
    EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
    engine.Tick(0.1f);
    // "Untitled" is the name of the scene a new engine begins with.
    EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded because it is not in the scene list"));
}

}  // namespace
}  // namespace engine
