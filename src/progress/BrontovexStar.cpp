/*
 * Hides a star at Start if the progress manager's record of the active scene already has its flag
 * set, which needs that manager to have loaded the progress before.
 */
#include "progress/BrontovexStar.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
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
    const std::string& sceneName = engine::Engine::Current().scenes().activeScene().name();
    const SceneProgress* record = progress.GetScene(sceneName);
    if (!record) {
        engine::Log::Error(gameObject().Path() + ": the scene '" + sceneName + "' is not in the progress manager's level list, so star " +
                           std::to_string(StarID) + " cannot tell whether it was collected; it stays in play");
        return;
    }
    // The range check must come before the indexing: in a level with flags true, false, false,
    // star 0 hides, star 1 stays, and a StarID of 3 or -1 also stays in play.
    if (StarID >= 0 && static_cast<std::size_t>(StarID) < record->CollectedStars.size() &&
        record->CollectedStars[static_cast<std::size_t>(StarID)])
        Disable();
}

void BrontovexStar::Disable() { gameObject().SetActive(false); }

}  // namespace brontovex
