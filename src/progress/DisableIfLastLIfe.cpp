/*
 * Disables a button at one life or fewer, checked at Start and at each later enabling.
 */
#include "progress/DisableIfLastLIfe.h"

#include "platform/engine/core/Ref.h"
#include "platform/framework/managers/GameManager.h"

namespace brontovex {

void DisableIfLastLIfe::Start() {
    started_ = true;
    DisableOnLastLife();
}

void DisableIfLastLIfe::OnEnable() {
    // Skipped until Start has run, so Start makes the first check.
    if (started_) DisableOnLastLife();
}

void DisableIfLastLIfe::DisableOnLastLife() {
    if (engine::Deref(framework::GameManager::Instance()).CurrentLives > 1) return;
    engine::Deref(GetComponent<framework::TouchButton>()).DisableButton();
    if (engine::UIText* text = textToAlphaReduce.get()) text->color.a = 0.3f;
}

}  // namespace brontovex
