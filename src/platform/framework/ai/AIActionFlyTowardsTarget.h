#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

class CharacterFly;

// Flies towards the brain's target; each axis stops within MinimumDistance of it.
class AIActionFlyTowardsTarget : public AIAction {
public:
    // Editor fields.
    float MinimumDistance = 1.f;

    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("MinimumDistance", &AIActionFlyTowardsTarget::MinimumDistance, InRange(0.f, kMaxDistance));
    }

    // The default binds the fly ability of this object.
    void Initialization() override;
    // Calls Fly.
    void PerformAction() override { Fly(); }
    // The base exit step, then both inputs 0.
    void OnExitState() override;

protected:
    // Called on each action pass. The default, with a target: horizontal input +1 towards a
    // target further right, else -1; vertical +1 towards a target higher up, else -1; then each
    // axis closer than MinimumDistance gets 0. Without a target nothing changes.
    virtual void Fly();

    engine::Ref<CharacterFly> _characterFly;
};

}  // namespace framework
