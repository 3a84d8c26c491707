/*
 * Checks that saved progress wins over the values configured in a scene, whatever order the scene
 * lists its managers in. For each order the test stores the same save, loads a scene built from
 * kManagers in a new engine, compares the managers with the save, then triggers a player death and
 * compares the file again. The save must be in place before the scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/save/SaveLoadManager.h"
#include "progress/BrontovexProgressManager.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

// One scene object as JSON text, with the short name that failure messages use for it.
struct Manager {
    const char* name;
    const char* object;
};

// The managers of a first scene, as scene objects; the progress manager is configured with a
// level list that the save file replaces.
constexpr std::array<Manager, 4> kManagers = {{
    {"game", R"({ "name": "Game", "components": [ { "type": "GameManager", "fields": { "MaximumLives": 3 } } ] })"},
    {"sound", R"({ "name": "Sound", "components": [ { "type": "SoundManager" } ] })"},
    {"level", R"({ "name": "Level", "components": [ { "type": "LevelManager" } ] })"},
    {"progress", R"({ "name": "Progress", "components": [ { "type": "BrontovexProgressManager", "fields": {
        "Scenes": [ { "SceneName": "BrontovexLevel1", "LevelUnlocked": true, "CollectedStars": [false, false, false] } ] } } ] })"},
}};

// Differs on purpose from what the scene configures: 5 maximum lives against 3, two levels against
// one, and collected stars where the scene has none. A manager that kept its scene values would
// therefore fail the checks.
Progress SavedProgress() {
    Progress progress;
    progress.MaximumLives = 5;
    progress.CurrentLives = 1;
    progress.Scenes.emplace();
    progress.Scenes->push_back(SceneProgress{"BrontovexLevel1", true, true, StarFlags{true, false, true}});
    progress.Scenes->push_back(SceneProgress{"BrontovexLevel2", false, true, StarFlags{false, false}});
    progress.HasBeatenGame = false;
    progress.AdState = AdStates::WatchedFullAd;
    return progress;
}

class BrontovexProgressManagerObjectOrderTest : public ::testing::Test {
protected:
    // The folder member already exists when this body runs and outlives the destructor's body, so
    // the path override never points at a removed folder.
    BrontovexProgressManagerObjectOrderTest() { engine::Application::SetPersistentDataPath(folder.path() / "data"); }
    ~BrontovexProgressManagerObjectOrderTest() override { engine::Application::ClearPersistentDataPathOverride(); }

    testing_support::TempFolder folder;
};

TEST_F(BrontovexProgressManagerObjectOrderTest, TheSavedProgressIsUsedAndKeptWhateverTheOrderOfTheManagers) {
    const Progress saved = SavedProgress();
    // Starts in ascending order because next_permutation returns false once it wraps round to that
    // order; the loop thus covers all 24 arrangements.
    std::array<std::size_t, kManagers.size()> order{0, 1, 2, 3};
    do {
        std::string names, objects;
        for (const std::size_t i : order) {
            names += std::string(names.empty() ? "" : ", ") + kManagers[i].name;
            objects += std::string(objects.empty() ? "" : ", ") + kManagers[i].object;
        }
        SCOPED_TRACE(names);
        // Stored anew for each order, so that a pass does not depend on what the player death in
        // the pass before left on disk.
        framework::SaveLoadManager::Save(saved, "SkarnholtProgress.data", "BrontovexProgress");

        // Lives for one pass only, so each order starts with its own engine and registry.
        engine::Engine engine;
        RegisterAllTypes(engine.registry());
        engine.scenes().list().Add(
            "BrontovexLevel1", folder.Write("BrontovexLevel1.json", R"({ "scene": "BrontovexLevel1", "objects": [ )" + objects + " ] }"));
        engine.scenes().LoadSceneNow("BrontovexLevel1");
        engine.Tick(0.1f);

        const framework::GameManager& game = engine::Deref(framework::GameManager::Instance());
        const BrontovexProgressManager& progress = engine::Deref(BrontovexProgressManager::Instance());
        EXPECT_EQ(game.MaximumLives, 5);
        EXPECT_EQ(game.CurrentLives, 1);
        EXPECT_EQ(progress.AdState, AdStates::WatchedFullAd);
        // BrontovexLevel1 is saved with the flags true, false, true, which makes 2; the scene's
        // own flags would give 0.
        EXPECT_EQ(progress.CurrentStars, 2.f);
        EXPECT_EQ(progress.Scenes.size(), 2u);
        EXPECT_EQ(engine.FindObjectsOfType<framework::GameManager>().size(), 1u);

        // Had a manager taken its scene values over the loaded ones, a save made at this point
        // would write them over the player's progress.
        framework::GameEvent::Trigger(framework::GameEventTypes::PlayerDeath);
        EXPECT_EQ(framework::SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress"), saved)
            << "a save point keeps the progress";
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace brontovex
