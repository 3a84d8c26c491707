/*
 * Chooses the continue button's look once, at Start, from the progress manager's flags.
 */
#include "progress/ContinueButton.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

void ContinueButton::Start() {
    BrontovexProgressManager& progress = engine::Deref(BrontovexProgressManager::Instance());
    // Tested first, so a beaten game never reaches HasBeatenFirstLevel, which throws on an empty
    // level list.
    if (progress.HasBeatenGame) {
        continueObject->SetActive(false);
        levelSelectObject->SetActive(true);
        return;
    }
    if (!progress.HasBeatenFirstLevel()) {
        continueButton->DisableButton();
        continueText->color = {0.f, 0.f, 0.f, 0.3f};
    }
}

}  // namespace brontovex
