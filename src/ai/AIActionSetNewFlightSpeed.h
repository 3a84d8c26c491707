#pragma once

#include "platform/framework/ai/AIAction.h"
#include "platform/framework/characters/FieldRanges.h"

namespace brontovex {

// On entering its state, gives the fly ability a new FlySpeed, which stays after the state ends.
class AIActionSetNewFlightSpeed : public framework::AIAction {
public:
    float newSpeed = 0.f;

    static void Reflect(auto& t) {
        AIAction::Reflect(t);
        t.Field("newSpeed", &AIActionSetNewFlightSpeed::newSpeed, engine::Within(engine::kMaxSpeed));
    }

    void PerformAction() override {}
    // The base entry step, then FlySpeed = newSpeed on this object's fly ability (a
    // null-reference error without one).
    void OnEnterState() override;
};

}  // namespace brontovex
