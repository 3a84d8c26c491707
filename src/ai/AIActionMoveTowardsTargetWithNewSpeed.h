#pragma once

#include "platform/framework/ai/AIActionMoveTowardsTarget.h"
#include "platform/framework/characters/FieldRanges.h"

namespace brontovex {

// Walks towards the target (the player when the brain has none) with an input of newSpeed, and
// stops within MinimumDistance of it measured along x. A negative newSpeed walks away.
class AIActionMoveTowardsTargetWithNewSpeed : public framework::AIActionMoveTowardsTarget {
public:
    static void Reflect(auto& t) {
        AIActionMoveTowardsTarget::Reflect(t);
        t.Field("newSpeed", &AIActionMoveTowardsTargetWithNewSpeed::newSpeed, engine::Within(engine::kMaxSpeed));
    }

protected:
    // Forces the player as target when there is none; still none: input 0. Closer than
    // MinimumDistance along x: input 0. Otherwise ±newSpeed towards the target.
    void Move() override;

private:
    // The magnitude of the horizontal input.
    float newSpeed = 0.f;
};

}  // namespace brontovex
