#pragma once

#include "platform/engine/core/Routine.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/characters/FieldRanges.h"

namespace brontovex {

// On entering its state, deactivates the enemy's object after `delay` seconds (not destroyed, so
// a pool can hand it out again). The wait is a routine of this component: leaving the state does
// not stop it, deactivating the object does; each entry starts one more.
class AIActionDestroySelf : public framework::AIAction {
public:
    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("delay", &AIActionDestroySelf::delay, framework::InRange(0.f, framework::kMaxSeconds));
    }

    void PerformAction() override {}
    // The base entry step, then DestroyAfterDelay on this component.
    void OnEnterState() override;

private:
    // With a positive delay, waits it out; then the base exit step and the deactivation. With
    // none, all of it happens inside the entry step.
    engine::Routine DestroyAfterDelay();

    float delay = 0.f;
};

}  // namespace brontovex
