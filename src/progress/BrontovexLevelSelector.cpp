/*
 * Forwards menu actions to the progress manager, the game manager and scene loading. The managers
 * are looked up anew on each call, so no reference to them is kept here.
 */
#include "progress/BrontovexLevelSelector.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/managers/GameManager.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

namespace {

BrontovexProgressManager& ProgressManager() { return engine::Deref(BrontovexProgressManager::Instance()); }

}  // namespace

void BrontovexLevelSelector::LoadFurthestLevelBeaten() { ProgressManager().LoadFurthestLevelBeaten(); }

void BrontovexLevelSelector::StartNewGame() {
    BrontovexProgressManager& progress = ProgressManager();
    progress.ResetProgress();
    GoToScene(progress.GetFirstLevel().SceneName);
}

void BrontovexLevelSelector::LoadStartScreen() {
    // Progress is saved before the scene change is requested.
    ProgressManager().SaveProgress();
    GoToScene(StartScreenName);
}

void BrontovexLevelSelector::LoadLevelSelection() { GoToScene(LevelSelectionName); }

void BrontovexLevelSelector::LoseALife() {
    // The life is taken before the save, so that the save runs with the lowered count in place.
    engine::Deref(framework::GameManager::Instance()).CurrentLives -= 1;
    ProgressManager().SaveProgress();
}

void BrontovexLevelSelector::QuitGame() { engine::Application::Quit(); }

}  // namespace brontovex
