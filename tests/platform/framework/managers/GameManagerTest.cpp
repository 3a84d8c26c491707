/*
 * Runs a GameManager inside a real engine and checks pausing, life counting and which instance
 * stays when scenes change. Each test has its own Engine and either adds the manager directly or
 * loads it from scene JSON written to a temporary folder. Frames advance through Tick, and results
 * are read back from the manager, the engine clock and the event bus. The scene tests reach the
 * manager through its static accessor, so the order of scene loads and accessor calls matters in
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/managers/GameManager.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

// Subscribed from construction to destruction, so it must exist before the calls whose events a
// test wants to hear. The destructor unsubscribes because the bus was given a raw pointer to this
// object.
struct PauseEvents : EventListener<GameEvent> {
    PauseEvents() { EventBus::AddListener<GameEvent>(this); }
    ~PauseEvents() override { EventBus::RemoveListener<GameEvent>(this); }
    void OnEvent(const GameEvent& event) override { heard.push_back(event.EventType); }
    std::vector<GameEventTypes> heard;
};

class GameManagerTest : public ::testing::Test {
protected:
    // Must come before any scene load, since the scene JSON below names its components by type
    // string.
    GameManagerTest() { brontovex::RegisterAllTypes(engine.registry()); }

    GameManager& AddManager(const char* name = "GameManager") { return engine.CreateObject(name).AddComponent<GameManager>(); }

    engine::Engine engine;
};

TEST_F(GameManagerTest, PausingStopsGameTimeAndUnpausingGivesBackTheScaleItFound) {
    GameManager& manager = AddManager();
    PauseEvents events;
    engine::Time::set_timeScale(0.5f);
    engine.Tick(0.1f);
    const float before = engine::Time::time();

    manager.Pause(PauseMethods::NoPauseMenu);
    manager.Pause(PauseMethods::PauseMenu);  // already paused: ignored, the scale to restore stays 0.5
    engine.Tick(0.1f);
    EXPECT_TRUE(manager.Paused());
    EXPECT_EQ(manager.CurrentPauseMethod(), PauseMethods::NoPauseMenu);
    // The 0.1 tick above adds nothing to game time while paused.
    EXPECT_FLOAT_EQ(engine::Time::time(), before);

    manager.UnPause();
    manager.UnPause();  // not paused: ignored
    engine.Tick(0.1f);
    EXPECT_FALSE(manager.Paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // One real tick of 0.1 at the restored scale of 0.5 adds 0.05.
    EXPECT_FLOAT_EQ(engine::Time::time(), before + 0.05f);
    // Four calls but two events: the ignored second Pause and second UnPause raise none.
    EXPECT_EQ(events.heard, (std::vector<GameEventTypes>{GameEventTypes::Pause, GameEventTypes::UnPause}));
}

TEST_F(GameManagerTest, LoseLifeTakesOneLife) {
    GameManager& manager = AddManager();
    manager.MaximumLives = 3;
    manager.CurrentLives = 1;
    manager.LoseLife();
    EXPECT_EQ(manager.CurrentLives, 0);
}

TEST_F(GameManagerTest, TheFirstInstanceOutlivesSceneLoadsAndTheNextScenesCopyGoesAway) {
    testing_support::TempFolder folder;
    // Writes a scene file and lists it under its name without loading it. The life count differs
    // per scene (3 and 9), so a surviving manager shows which scene it came from.
    auto scene = [&](const std::string& name, int lives) {
        const std::string text = R"({ "scene": ")" + name + R"(", "objects": [ { "name": "Managers", "components": [
            { "type": "GameManager", "fields": { "MaximumLives": )" +
                                 std::to_string(lives) + R"(, "CurrentLives": )" + std::to_string(lives) +
                                 R"(, "GameOverScene": "Over" } } ] } ] })";
        engine.scenes().list().Add(name, folder.Write(name + ".json", text));
    };
    scene("First", 3);
    scene("Second", 9);

    engine.scenes().LoadSceneNow("First");
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    // Takes the count from 3 to 2, a value neither scene file holds, so the later check also
    // proves that state was kept.
    first->LoseLife();
    engine.scenes().LoadScene("Second");
    // LoadScene is only a request here, unlike LoadSceneNow; the ticks give the load and the
    // removal of the second copy frames to happen in.
    engine.Tick(0.1f);
    engine.Tick(0.1f);

    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->CurrentLives, 2);
    EXPECT_EQ(first->GameOverScene, "Over");
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(GameManagerTest, WithNoneLoadedTheAccessorCreatesOneThatLaterScenesKeep) {
    testing_support::TempFolder folder;
    engine.scenes().list().Add("Plain", folder.Write("Plain.json", R"({ "scene": "Plain", "objects": [ { "name": "Ground" } ] })"));
    engine.scenes().LoadSceneNow("Plain");
    // Has to be asked before Instance() is called, because that call creates a manager when there
    // is none.
    EXPECT_FALSE(GameManager::HasInstance()) << "asking whether there is one creates none";

    GameManager& created = engine::Deref(GameManager::Instance());
    EXPECT_EQ(created.MaximumLives, 0);
    // Being in the persistent scene is what lets the created manager survive the reload below.
    EXPECT_EQ(created.gameObject().scene(), &engine.scenes().persistentScene());
    engine.scenes().LoadSceneNow("Plain");
    EXPECT_EQ(GameManager::Instance(), &created);
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
}

}  // namespace
}  // namespace framework
