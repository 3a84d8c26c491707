/*
 * Tints the star images from the saved scene records; the scan goes on after a match, so the last
 * record of that name decides.
 */
#include "progress/BrontovexAdventureLevel.h"

#include "progress/BrontovexProgressManager.h"

namespace brontovex {

void BrontovexAdventureLevel::InitialSetup() {
    for (const SceneProgress& record : engine::Deref(BrontovexProgressManager::Instance()).Scenes) {
        if (record.SceneName != SceneName) continue;
        for (std::size_t j = 0; j < Stars.size(); ++j) Stars[j]->color = record.CollectedStars[j] ? StarOnColor : StarOffColor;
    }
}

}  // namespace brontovex
