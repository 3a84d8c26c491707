/*
 * Checks that calls made through a later scene's PersistentManagerCalls act on the managers kept
 * from the first scene. The fixture lists two scenes with the same contents; the test changes
 * state on the first scene's managers, loads the second scene over them, and then calls through
 * the component found there. Persistent data is redirected to a temporary folder for the length of
 * each test.
 */
#include "platform/framework/managers/PersistentManagerCalls.h"

#include <gtest/gtest.h>

#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/sound/SoundManager.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

// Two scenes that each bring a game manager, a sound manager and the calls their buttons bind to.
class PersistentManagerCallsTest : public ::testing::Test {
protected:
    PersistentManagerCallsTest() {
        brontovex::RegisterAllTypes(engine.registry());
        // The override is set through a static call and is not tied to this fixture, so the
        // destructor clears it for the tests that follow.
        engine::Application::SetPersistentDataPath(folder.path() / "data");
        for (const std::string name : {"First", "Second"}) {
            const std::string text = R"({ "scene": ")" + name + R"(", "objects": [
                { "name": "Managers", "components": [ { "type": "GameManager" }, { "type": "SoundManager" } ] },
                { "name": "Buttons", "components": [ { "type": "PersistentManagerCalls" } ] } ] })";
            engine.scenes().list().Add(name, folder.Write(name + ".json", text));
        }
    }
    ~PersistentManagerCallsTest() override { engine::Application::ClearPersistentDataPathOverride(); }

    // Declared before the engine, so it is destroyed after it and the folder is still there while
    // the engine shuts down.
    testing_support::TempFolder folder;
    engine::Engine engine;
};

TEST_F(PersistentManagerCallsTest, ALaterScenesButtonsReachTheManagersThatLiveOnNotTheirSceneCopies) {
    engine.scenes().LoadSceneNow("First");
    GameManager* game = GameManager::Instance();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(sound, nullptr);
    // Pausing the surviving manager makes the later check meaningful: an UnPause that reached a
    // scene copy would leave this one paused.
    game->Pause(PauseMethods::NoPauseMenu);
    engine.scenes().LoadScene("Second");
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    // The checks below mean nothing unless the first manager outlived the load, so the test stops
    // here if it did not.
    ASSERT_EQ(GameManager::Instance(), game);

    auto* calls = engine.FindObjectOfType<PersistentManagerCalls>();
    ASSERT_NE(calls, nullptr);
    calls->UnPause();
    calls->SetMusicVolume(0.25f);
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(sound->Settings.MusicVolume, 0.25f);
}

}  // namespace
}  // namespace framework
