/*
 * Hides an already collected star by looking up the active scene's record in the progress manager
 * at start. That record is filled in the manager's Awake, so the check has to wait until Start.
 */
#include "progress/BrontovexStar.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

void BrontovexStar::Start() {
    Star::Start();
    DisableIfAlreadyCollected();
}

void BrontovexStar::DisableIfAlreadyCollected() {
    BrontovexProgressManager& progress = engine::Deref(BrontovexProgressManager::Instance());
    const SceneProgress& record = engine::Deref(progress.GetScene(engine::Engine::Current().scenes().activeScene().name()));
    // The range test guards the lookup: with 3 flags only 0 to 2 are read, and other values leave
    // the star visible.
    if (StarID >= 0 && static_cast<std::size_t>(StarID) < record.CollectedStars.size() &&
        record.CollectedStars[static_cast<std::size_t>(StarID)])
        Disable();
}

void BrontovexStar::Disable() { gameObject().SetActive(false); }

}  // namespace brontovex
