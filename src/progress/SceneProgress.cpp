/*
 * Resets one level's progress in place, keeping its lookup key.
 */
#include "progress/SceneProgress.h"

namespace brontovex {

void SceneProgress::Reset() {
    LevelComplete = false;
    LevelUnlocked = false;
    CollectedStars.ClearAll();
}

}  // namespace brontovex
