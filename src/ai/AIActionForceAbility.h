#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"

namespace brontovex {

class CharacterForceAbility;

// Keeps a CharacterForceAbility in use for exactly as long as its state lasts: `ability` when
// set, else the one on this object.
class AIActionForceAbility : public framework::AIAction {
public:
    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("ability", &AIActionForceAbility::ability);
    }

    void PerformAction() override {}
    // The base entry step, then StartAbility (no ability: a null-reference error).
    void OnEnterState() override;
    // The base exit step, then StopAbility.
    void OnExitState() override;

private:
    CharacterForceAbility& ChosenAbility() const;

    engine::Ref<CharacterForceAbility> ability;
};

}  // namespace brontovex
