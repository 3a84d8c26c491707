#include "progress/SceneProgress.h"

namespace brontovex {

void SceneProgress::Reset() {
    LevelComplete = false;
    LevelUnlocked = false;
    for (auto&& star : CollectedStars) star = false;
}

}  // namespace brontovex
