/*
 * Paints one entry of the level selection from the progress manager's scene list: star tints
 * first, then one unlocked flag that decides the sign, the stars' visibility and the button.
 */
#include "progress/BrontovexAdventureLevel.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

void BrontovexAdventureLevel::InitialSetup() {
    const std::vector<SceneProgress>& scenes = engine::Deref(BrontovexProgressManager::Instance()).Scenes;
    for (const SceneProgress& record : scenes) {
        if (record.SceneName != SceneName) continue;
        for (std::size_t j = 0; j < Stars.size(); ++j) Stars[j]->color = record.CollectedStars[j] ? StarOnColor : StarOffColor;
    }
    const auto record = std::find_if(scenes.begin(), scenes.end(), [this](const SceneProgress& r) { return r.SceneName == SceneName; });
    // An empty list makes begin() equal end(), so the level counts as unlocked; a name missing
    // from a non-empty list is locked, and the end() test keeps it from being dereferenced.
    unlocked_ = record == scenes.begin() || (record != scenes.end() && (record->LevelUnlocked || record->LevelComplete));
    if (engine::GameObject* sign = LockedSign.get()) sign->SetActive(!unlocked_);
    for (const engine::Ref<engine::UIImage>& star : Stars)
        if (star) star->gameObject().SetActive(unlocked_);
    // This only disables: running the setup again after an unlock does not enable the button.
    if (framework::TouchButton* play = PlayButton.get(); play && !unlocked_) play->DisableButton();
}

}  // namespace brontovex
