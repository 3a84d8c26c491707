/*
 * Gives the fixture its access to the progress file through SaveLoadManager, with the same file
 * and folder names for reading and writing, and builds the Progress values that tests store there.
 */
#include "progress/BrontovexProgressManagerFixture.h"

#include "platform/framework/save/SaveLoadManager.h"

namespace brontovex {

std::optional<Progress> BrontovexProgressManagerFixture::SavedFile() const {
    return framework::SaveLoadManager::LoadAs<Progress>("SkarnholtProgress.data", "BrontovexProgress");
}

void BrontovexProgressManagerFixture::WriteSaveFile(const Progress& progress) const {
    framework::SaveLoadManager::Save(progress, "SkarnholtProgress.data", "BrontovexProgress");
}

Progress BrontovexProgressManagerFixture::SavedProgress(int currentLives, AdStates adState, std::vector<SceneProgress> levels,
                                                        bool hasBeatenGame) {
    Progress progress;
    progress.MaximumLives = 3;
    progress.CurrentLives = currentLives;
    // Scenes is filled even when levels is empty, so the result holds an empty list and not an
    // absent one.
    progress.Scenes.emplace(levels.begin(), levels.end());
    progress.HasBeatenGame = hasBeatenGame;
    progress.AdState = adState;
    return progress;
}

}  // namespace brontovex
