#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

class CharacterHorizontalMovement;

// Walks towards the brain's target and stops within MinimumDistance of it (measured along x).
class AIActionMoveTowardsTarget : public AIAction {
public:
    // Editor fields.
    float MinimumDistance = 1.f;

    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("MinimumDistance", &AIActionMoveTowardsTarget::MinimumDistance, InRange(0.f, kMaxDistance));
    }

    // The default binds the horizontal movement ability of this object.
    void Initialization() override;
    // Calls Move.
    void PerformAction() override { Move(); }
    // The base entry step, then no horizontal input.
    void OnEnterState() override;
    // The base exit step, then no horizontal input.
    void OnExitState() override;

protected:
    // Called on each action pass. The default: no target, or a horizontal distance below
    // MinimumDistance, gives input 0; otherwise +1 towards a target further right, else -1.
    virtual void Move();

    engine::Ref<CharacterHorizontalMovement> characterHorizontalMovement_;
};

}  // namespace framework
