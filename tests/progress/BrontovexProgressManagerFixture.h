#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/save/SavingState.h"
#include "progress/BrontovexProgressManager.h"
#include "progress/Progress.h"
#include "support/TempFolder.h"

namespace brontovex {

// A data folder of its own, and scenes that each hold a GameManager (3 lives) and a progress
// manager configured with three levels: BrontovexLevel1 (unlocked, 3 stars, the second one
// collected), BrontovexLevel2 (2 stars) and BrontovexTRexFinalFight (1 star). Further scene
// objects can be added as JSON.
class BrontovexProgressManagerFixture : public ::testing::Test {
protected:
    BrontovexProgressManagerFixture() {
        engine::Application::SetPersistentDataPath(folder.path() / "data");
        RegisterAllTypes(engine.registry());
        BrontovexProgressManager::LevelNeeded.clear();
        for (const char* name : {"BrontovexLevel1", "BrontovexLevel2", "BrontovexTRexFinalFight", "BrontovexStartScreen", "GameOver"})
            AddScene(name);
    }
    ~BrontovexProgressManagerFixture() override {
        engine::Application::ClearPersistentDataPathOverride();
        framework::SavingState::Reset();
    }

    static constexpr const char* kLevels = R"([
        { "SceneName": "BrontovexLevel1", "LevelUnlocked": true, "CollectedStars": [false, true, false] },
        { "SceneName": "BrontovexLevel2", "CollectedStars": [false, false] },
        { "SceneName": "BrontovexTRexFinalFight", "CollectedStars": [false] } ])";

    // (Re)writes a scene; `progressFields` are the progress manager's fields as JSON members.
    void AddScene(const std::string& name, const std::string& extraObjects = "",
                  const std::string& progressFields = std::string(R"("Scenes": )") + kLevels,
                  const std::string& progressType = "BrontovexProgressManager") {
        const std::string text = R"({ "scene": ")" + name + R"(", "objects": [
            { "id": "game", "name": "Game", "components": [ { "type": "GameManager", "fields": { "MaximumLives": 3, "GameOverScene": "GameOver" } } ] },
            { "id": "progress", "name": "Progress", "components": [ { "type": ")" +
                                 progressType + R"(", "fields": { )" + progressFields + R"( } } ] } )" +
                                 (extraObjects.empty() ? "" : ", " + extraObjects) + " ] }";
        engine.scenes().list().Add(name, folder.Write("scenes/" + name + ".json", text));
    }

    BrontovexProgressManager& Load(const std::string& name) {
        engine.scenes().LoadSceneNow(name);
        return engine::Deref(BrontovexProgressManager::Instance());
    }
    framework::GameManager& Game() { return engine::Deref(framework::GameManager::Instance()); }

    void Tick(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }

    std::filesystem::path SaveFilePath() const {
        return folder.path() / "data" / "OstreldaData" / "BrontovexProgress" / "SkarnholtProgress.data.binary";
    }
    // What the progress file on disk holds now, or nothing when there is none.
    std::optional<Progress> SavedFile() const;
    void WriteSaveFile(const Progress& progress) const;
    static Progress SavedProgress(int currentLives, AdStates adState, std::vector<SceneProgress> levels, bool hasBeatenGame = false);

    testing_support::TempFolder folder;
    engine::Engine engine;
};

}  // namespace brontovex
