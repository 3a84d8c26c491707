#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/framework/core/Singleton.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/StarEvent.h"
#include "progress/AdStates.h"
#include "progress/FinalLevel.h"
#include "progress/Progress.h"
#include "progress/SceneProgress.h"
#include "progress/StarFlagsField.h"

namespace brontovex {

// Owns the player's progress while a scene runs: the level list, the stars of the level being
// played, whether the game has been beaten, and the ad state. It loads the save file when it
// is created, saves at each death, completed level and game over, and offers the lookups and
// actions the screens and the ads use. Each scene that shows or changes progress holds one,
// configured with the full level list; progress goes from scene to scene through the save file,
// the GameManager's lives and LevelNeeded.
//
// Derived managers replace the virtual steps below; each says when it is called and what the
// default does.
class BrontovexProgressManager : public framework::Singleton<BrontovexProgressManager>,
                                 public framework::EventListener<framework::GameEvent>,
                                 public framework::EventListener<framework::StarEvent> {
public:
    using AdStates = brontovex::AdStates;

    // Editor fields.
    AdStates AdState = AdStates::Normal;
    bool HasBeatenGame = false;
    // The levels in play order; the saved list replaces it when there is a save file.
    std::vector<SceneProgress> Scenes;
    // Stars collected in the level being played.
    float CurrentStars = 0.f;
    // Shown in the level editor as a button that calls CreateSaveGame; nothing reads it.
    bool CreateSaveGameBtn = false;

    // The level continuing resumes from; lives for the whole run.
    static inline std::string LevelNeeded;

    BrontovexProgressManager() { DeclareNoFrameSteps(); }

    // When the manager is created: registers the single instance, LoadSavedProgress, then
    // InitializeStars. An empty level list is logged as an error.
    void Awake() override;

    // Called by the continue buttons and after a rewarded video. The default remembers the first
    // incomplete level in LevelNeeded (kept when every level is complete), then with the ad
    // state NeedsToWatch shows the rewarded video, and otherwise goes to LevelNeeded through the
    // level manager.
    virtual void LoadFurthestLevelBeaten();
    // Called at each save point. The default writes lives, level list, HasBeatenGame and
    // AdState to the progress file.
    virtual void SaveProgress();
    // The first record of the single instance's list with that scene name, or nullptr.
    virtual SceneProgress* GetScene(const std::string& sceneName);
    // Called by buttons. The default deletes the save folder (the achievements go with it);
    // nothing in memory changes.
    virtual void DeleteProgress();
    // A new game. The default takes AdState and HasBeatenGame from the save file when there is
    // one, resets every level, gives back all lives, clears CurrentStars and saves.
    virtual void ResetProgress();

    // A star was picked: each record of that scene flags the star and CurrentStars grows by 1.
    // A star index outside the level's stars is logged as an error and changes nothing.
    void OnEvent(const framework::StarEvent& event) override;
    // LevelComplete: LevelComplete then SaveProgress; PlayerDeath: SaveProgress; GameOver:
    // GameOver; any other type: nothing.
    void OnEvent(const framework::GameEvent& event) override;

    // Scenes[0].LevelComplete; an empty list throws IndexOutOfRangeError.
    bool HasBeatenFirstLevel() const;
    // Scenes[0]; an empty list throws IndexOutOfRangeError.
    SceneProgress& GetFirstLevel();

    static void Reflect(auto& t) {
        t.Field("AdState", &BrontovexProgressManager::AdState);
        t.Field("HasBeatenGame", &BrontovexProgressManager::HasBeatenGame);
        t.Field("Scenes", &BrontovexProgressManager::Scenes);
        t.Field("CurrentStars", &BrontovexProgressManager::CurrentStars);
        t.Field("CreateSaveGameBtn", &BrontovexProgressManager::CreateSaveGameBtn);
        t.Value("LevelNeeded", [](const BrontovexProgressManager&) { return LevelNeeded; });
        t.Method("LoadFurthestLevelBeaten", &BrontovexProgressManager::LoadFurthestLevelBeaten);
        t.Method("SaveProgress", &BrontovexProgressManager::SaveProgress);
        t.Method("DeleteProgress", &BrontovexProgressManager::DeleteProgress);
        t.Method("ResetProgress", &BrontovexProgressManager::ResetProgress);
        t.Method("CreateSaveGame", &BrontovexProgressManager::CreateSaveGame);
        t.Method("HasBeatenFirstLevel", &BrontovexProgressManager::HasBeatenFirstLevel);
    }

protected:
    // Called by the GameEvent LevelComplete. The default marks each record of the active scene
    // complete and unlocked and unlocks the record after it; the final level sets HasBeatenGame.
    virtual void LevelComplete();
    // Called by Awake. The default counts the collected stars of the active scene's record into
    // CurrentStars (no record: CurrentStars stays).
    virtual void InitializeStars();
    // The level editor's button. The default is SaveProgress.
    virtual void CreateSaveGame();
    // Called by Awake. The default reads the progress file: lives into the GameManager, then the
    // level list, HasBeatenGame and AdState; with no file, the GameManager's lives are refilled.
    virtual void LoadSavedProgress();
    // Called by the GameEvent GameOver. The default sets AdState to NeedsToWatch, ResetLives and
    // SaveProgress.
    virtual void GameOver();
    // The default refills the GameManager's lives to its maximum.
    virtual void ResetLives();
    // Each time the manager is enabled: starts listening for GameEvent and StarEvent.
    void OnEnable() override;
    // Each time it is disabled: stops listening for both.
    void OnDisable() override;

private:
    static constexpr const char* saveFolderName_ = "BrontovexProgress";
    static constexpr const char* saveFileName_ = "SkarnholtProgress.data";
    // The fade-out of a scene change asked for in a scene without a level manager (the start and
    // game-over screens), as long as a level manager's own by default.
    static constexpr float kFadeWithoutLevelManager = 1.f;

    // The saved progress, or nothing when there is no file. A file that cannot be read is logged,
    // moved aside and treated as no file.
    std::optional<Progress> ReadSaveFile(const char* step) const;
    static std::string ActiveSceneName();
};

}  // namespace brontovex
