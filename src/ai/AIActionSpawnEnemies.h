#pragma once

#include "platform/framework/ai/AIAction.h"

namespace brontovex {

// Keeps the CharacterSpawnEnemies of this object in use for exactly as long as its state lasts
// (no such ability: a null-reference error at entry and at exit).
class AIActionSpawnEnemies : public framework::AIAction {
public:
    static void Reflect(auto& t) { AIAction::Reflect(t); }

    void PerformAction() override {}
    // The base entry step, then OnStartAbility.
    void OnEnterState() override;
    // No longer in progress, then OnStopAbility.
    void OnExitState() override;
};

}  // namespace brontovex
