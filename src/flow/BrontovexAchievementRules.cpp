/*
 * Connects game events to the achievement manager. Awake sets where the state is stored before the
 * base loads it, OnEnable and OnDisable add and remove the same two listeners, and the event
 * handlers turn a finished level or a picked star into an unlock or a step of progress.
 */
#include "flow/BrontovexAchievementRules.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/achievements/AchievementManager.h"

namespace brontovex {

using framework::AchievementManager;

void BrontovexAchievementRules::Awake() {
    // framework::SaveLoadManager adds a "/" after the folder; the doubled separator reads as one.
    AchievementManager::_saveFolderName = "BrontovexProgress/";
    AchievementManager::defaultFileName_ = "BrontovexAchievementList";
    AchievementManager::saveFileExtension_ = ".achievements";
    // Has to run last: it loads the saved state, which is looked up by the folder, name and
    // extension set above.
    AchievementRules::Awake();
}

void BrontovexAchievementRules::OnEnable() {
    AchievementRules::OnEnable();
    framework::EventBus::AddListener<framework::GameEvent>(this);
    framework::EventBus::AddListener<framework::StarEvent>(this);
}

void BrontovexAchievementRules::OnDisable() {
    AchievementRules::OnDisable();
    framework::EventBus::RemoveListener<framework::GameEvent>(this);
    framework::EventBus::RemoveListener<framework::StarEvent>(this);
}

void BrontovexAchievementRules::OnEvent(const framework::GameEvent& event) {
    // The event type is tested first, so the active scene is looked up only for a completed level.
    if (event.EventType == framework::GameEventTypes::LevelComplete &&
        engine::Engine::Current().scenes().activeScene().name() == kFinalLevelName)
        AchievementManager::UnlockAchievement(BeatTheGameID);
}

void BrontovexAchievementRules::OnEvent(const framework::StarEvent&) { AchievementManager::AddProgress(CollectAllStarsID, 1); }

}  // namespace brontovex
