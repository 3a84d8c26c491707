#pragma once

#include "platform/engine/physics/Layers.h"
#include "platform/framework/ai/AIDecision.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// True when a collider of TargetLayer lies within Radius of the object (and, with
// ObstaclesCheck, no obstacle stands between them); that collider's object becomes the brain's
// target. Otherwise false, and the target is left as it was.
class AIDecisionDetectTargetRadius : public AIDecision {
public:
    // Editor fields.
    float Radius = 3.f;
    // By default the "Player" layer.
    engine::LayerMask TargetLayer{1u << 10};
    bool ObstaclesCheck = true;
    // By default the "Platforms" layer.
    engine::LayerMask ObstacleMask{1u << 8};

    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("Radius", &AIDecisionDetectTargetRadius::Radius, InRange(0.f, kMaxDistance));
        t.Field("TargetLayer", &AIDecisionDetectTargetRadius::TargetLayer);
        t.Field("ObstaclesCheck", &AIDecisionDetectTargetRadius::ObstaclesCheck);
        t.Field("ObstacleMask", &AIDecisionDetectTargetRadius::ObstacleMask);
    }

    bool Decide() override;
    // While it looks no farther than a sleeping object may sense, and only for the player, whom
    // the view follows: asleep it could never have seen anyone.
    bool MaySleep() const override;
};

}  // namespace framework
