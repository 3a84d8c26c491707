/*
 * Retires an enemy through a routine that is started on entry to the state.
 */
#include "ai/AIActionDestroySelf.h"

#include "platform/engine/core/GameObject.h"

namespace brontovex {

void AIActionDestroySelf::OnEnterState() {
    AIAction::OnEnterState();
    StartCoroutine(DestroyAfterDelay());
}

engine::Routine AIActionDestroySelf::DestroyAfterDelay() {
    if (delay > 0.f) co_await engine::WaitForSeconds{delay};
    // Comes before the deactivation, which stops the routines of this component.
    AIAction::OnExitState();
    gameObject().SetActive(false);
}

}  // namespace brontovex
