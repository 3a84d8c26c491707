/*
 * Holds the player's progress in memory and copies it to and from the save file, while the lives
 * stay in the GameManager. Awake loads the file first and counts stars second, because the count
 * reads the loaded list. After that, star and game events change the list, and SaveProgress writes
 * the whole state at once, so a picked star reaches the disk at the next save point. Records are
 * matched by scene name, but unlocking relies on their order.
 */
#include "progress/BrontovexProgressManager.h"

#include "ads/AdsConfigs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/LoadingSceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "platform/framework/save/CorruptSaveFile.h"
#include "platform/framework/save/SaveLoadManager.h"
#include "progress/SaveRecord.h"

namespace brontovex {

namespace {

framework::GameManager& Game() { return engine::Deref(framework::GameManager::Instance()); }

}  // namespace

void BrontovexProgressManager::Awake() {
    Singleton::Awake();
    LoadSavedProgress();
    InitializeStars();
    // Checked after loading, so it also catches a save file without a level list, which empties
    // the configured one.
    if (Scenes.empty()) engine::Log::Error(name() + ": the level list is empty");
}

void BrontovexProgressManager::OnEnable() {
    framework::EventBus::AddListener<framework::GameEvent>(this);
    framework::EventBus::AddListener<framework::StarEvent>(this);
}

void BrontovexProgressManager::OnDisable() {
    framework::EventBus::RemoveListener<framework::GameEvent>(this);
    framework::EventBus::RemoveListener<framework::StarEvent>(this);
}

void BrontovexProgressManager::LoadSavedProgress() {
    const std::optional<Progress> saved = ReadSaveFile("LoadSavedProgress");
    framework::GameManager& game = Game();
    // Without a readable file the level list, HasBeatenGame and AdState keep their configured
    // values; only the lives are filled.
    if (!saved) {
        game.CurrentLives = game.MaximumLives;
        return;
    }
    game.MaximumLives = saved->MaximumLives;
    game.CurrentLives = saved->CurrentLives;
    Scenes.clear();
    std::size_t missing = 0;
    if (saved->Scenes) {
        // Null entries are dropped and the rest close up: a saved list of A, null, B becomes A, B
        // with missing at 1, so completing A then unlocks B.
        for (const std::optional<SceneProgress>& level : *saved->Scenes) {
            if (level) Scenes.push_back(*level);
            else ++missing;
        }
    }
    if (missing > 0)
        engine::Log::Warning("[BrontovexProgressManager.LoadSavedProgress] the saved level list has " + std::to_string(missing) +
                             " empty entries; they are left out");
    HasBeatenGame = saved->HasBeatenGame;
    AdState = saved->AdState;
}

void BrontovexProgressManager::InitializeStars() {
    const std::string active = ActiveSceneName();
    // Only set flags count, so true, false, true gives 2; if several records share the scene name,
    // the last one decides.
    for (const SceneProgress& level : Scenes)
        if (level.SceneName == active) CurrentStars = static_cast<float>(level.CollectedStars.Count());
}

void BrontovexProgressManager::OnEvent(const framework::StarEvent& event) {
    for (SceneProgress& level : Scenes) {
        if (level.SceneName != event.SceneName) continue;
        // With three stars the indices 0 to 2 pass, while -1 and 3 are logged; the loop still goes
        // on to later records of that scene.
        if (event.StarID < 0 || static_cast<std::size_t>(event.StarID) >= level.CollectedStars.size()) {
            engine::Log::Error("[BrontovexProgressManager.OnStarEvent] star " + std::to_string(event.StarID) + " of " + level.SceneName +
                               " is outside its " + std::to_string(level.CollectedStars.size()) + " stars; ignored");
            continue;
        }
        level.CollectedStars.Set(static_cast<std::size_t>(event.StarID));
        CurrentStars += 1.f;
    }
}

void BrontovexProgressManager::OnEvent(const framework::GameEvent& event) {
    switch (event.EventType) {
        case framework::GameEventTypes::LevelComplete:
            // The flags must be set before saving, or the file would miss the completion.
            LevelComplete();
            SaveProgress();
            break;
        case framework::GameEventTypes::PlayerDeath:
            SaveProgress();
            break;
        case framework::GameEventTypes::GameOver:
            GameOver();
            break;
        default:
            break;
    }
}

void BrontovexProgressManager::LevelComplete() {
    const std::string active = ActiveSceneName();
    for (std::size_t i = 0; i < Scenes.size(); ++i) {
        if (Scenes[i].SceneName != active) continue;
        if (active == kFinalLevelName) HasBeatenGame = true;
        Scenes[i].LevelComplete = true;
        Scenes[i].LevelUnlocked = true;
        // The bound keeps the last level from reaching past the list: of three levels, completing
        // index 0 unlocks index 1, and completing index 2 unlocks nothing further.
        if (i + 1 < Scenes.size()) Scenes[i + 1].LevelUnlocked = true;
    }
}

void BrontovexProgressManager::GameOver() {
    AdState = AdStates::NeedsToWatch;
    // Lives are refilled before the save, so with a maximum of 3 the file holds 3 current lives,
    // whatever was left at the game over.
    ResetLives();
    SaveProgress();
}

void BrontovexProgressManager::ResetLives() {
    framework::GameManager& game = Game();
    game.CurrentLives = game.MaximumLives;
}

void BrontovexProgressManager::SaveProgress() {
    const framework::GameManager& game = Game();
    Progress progress;
    progress.MaximumLives = game.MaximumLives;
    progress.CurrentLives = game.CurrentLives;
    // Each record is wrapped in a filled optional, so a list written here has no null entries.
    progress.Scenes.emplace(Scenes.begin(), Scenes.end());
    progress.HasBeatenGame = HasBeatenGame;
    progress.AdState = AdState;
    try {
        framework::SaveLoadManager::Save(progress, saveFileName_, saveFolderName_);
    } catch (const framework::SaveFileError& e) {
        // The file on disk stays as it was; play goes on.
        engine::Log::Error(std::string("[BrontovexProgressManager.SaveProgress] the progress could not be saved: ") + e.what());
    }
}

void BrontovexProgressManager::CreateSaveGame() { SaveProgress(); }

SceneProgress* BrontovexProgressManager::GetScene(const std::string& sceneName) {
    // The pointer leads into the list itself, so it must not be kept once the list is refilled or
    // resized.
    for (SceneProgress& level : engine::Deref(Instance()).Scenes)
        if (level.SceneName == sceneName) return &level;
    return nullptr;
}

void BrontovexProgressManager::LoadFurthestLevelBeaten() {
    // The name is stored before the ad check, so it is already set when the video is shown. With
    // levels done, done, open, open it is the third one's.
    for (const SceneProgress& level : engine::Deref(Instance()).Scenes)
        if (!level.LevelComplete) {
            LevelNeeded = level.SceneName;
            break;
        }
    if (AdState == AdStates::NeedsToWatch) {
        AdsConfigs::ShowRewardedVideo();
        return;
    }
    if (LevelNeeded.empty()) {
        engine::Log::Error("[BrontovexProgressManager.LoadFurthestLevelBeaten] every level is complete and none was played in this run");
        return;
    }
    if (framework::LevelManager* level = framework::LevelManager::Instance()) level->GotoLevel(LevelNeeded);
    else framework::LoadingSceneManager::LoadScene(LevelNeeded, kFadeWithoutLevelManager);
}

void BrontovexProgressManager::DeleteProgress() { framework::SaveLoadManager::DeleteSaveFolder(saveFolderName_); }

void BrontovexProgressManager::ResetProgress() {
    // Read before SaveProgress below overwrites the file, so a pending ad and a beaten game carry
    // over into the new game.
    if (const std::optional<Progress> saved = ReadSaveFile("ResetProgress")) {
        AdState = saved->AdState;
        HasBeatenGame = saved->HasBeatenGame;
    }
    for (SceneProgress& level : Scenes) level.Reset();
    ResetLives();
    CurrentStars = 0.f;
    SaveProgress();
}

bool BrontovexProgressManager::HasBeatenFirstLevel() const {
    if (Scenes.empty()) throw engine::IndexOutOfRangeError(0, 0);
    return Scenes[0].LevelComplete;
}

SceneProgress& BrontovexProgressManager::GetFirstLevel() {
    if (Scenes.empty()) throw engine::IndexOutOfRangeError(0, 0);
    return Scenes[0];
}

std::optional<Progress> BrontovexProgressManager::ReadSaveFile(const char* step) const {
    try {
        // An empty result stands for both a missing and an unreadable file; exceptions other than
        // SaveFileError pass through to the caller.
        return framework::SaveLoadManager::LoadAs<Progress, SerializedAchievements, SoundSettings>(saveFileName_, saveFolderName_);
    } catch (const framework::SaveFileError& e) {
        framework::CorruptSaveFile::HandleAndLog(std::string("[BrontovexProgressManager.") + step + "] ", e);
        return std::nullopt;
    }
}

std::string BrontovexProgressManager::ActiveSceneName() { return engine::Engine::Current().scenes().activeScene().name(); }

}  // namespace brontovex
