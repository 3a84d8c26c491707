#pragma once

#include "platform/framework/ai/AIAction.h"

namespace brontovex {

// Keeps the CharacterCallFireballs of this object in use for exactly as long as its state lasts
// (no such ability: a null-reference error at entry and at exit).
class AIActionRainFireballs : public framework::AIAction {
public:
    static void Reflect(auto& t) { AIAction::Reflect(t); }

    void PerformAction() override {}
    // In progress, then OnStartAbility.
    void OnEnterState() override;
    // No longer in progress, then OnStopAbility.
    void OnExitState() override;
};

}  // namespace brontovex
