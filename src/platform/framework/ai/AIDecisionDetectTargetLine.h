#pragma once

#include "platform/engine/core/Vector2.h"
#include "platform/engine/physics/Layers.h"
#include "platform/framework/ai/AIDecision.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// Line of sight: a ray of DetectionDistance from the object the way its character faces (or
// both ways with BothDirections). True when the first thing it meets is on TargetLayer, which
// then becomes the brain's target; an obstacle first, or nothing, answers false.
class AIDecisionDetectTargetLine : public AIDecision {
public:
    // Editor fields.
    float DetectionDistance = 10.f;
    // By default the "Player" layer.
    engine::LayerMask TargetLayer{1u << 10};
    // By default the "Platforms" layer.
    engine::LayerMask ObstacleMask{1u << 8};
    bool BothDirections = false;
    // Where the ray starts, relative to the object's position.
    engine::Vector2 RaycastOriginOffset;

    static void Reflect(auto& t) {
        AIDecision::Reflect(t);
        t.Field("DetectionDistance", &AIDecisionDetectTargetLine::DetectionDistance, InRange(0.f, kMaxDistance));
        t.Field("TargetLayer", &AIDecisionDetectTargetLine::TargetLayer);
        t.Field("ObstacleMask", &AIDecisionDetectTargetLine::ObstacleMask);
        t.Field("BothDirections", &AIDecisionDetectTargetLine::BothDirections);
        t.Field("RaycastOriginOffset", &AIDecisionDetectTargetLine::RaycastOriginOffset, engine::Within(engine::kMaxCoordinate));
    }

    bool Decide() override;

private:
    bool Look(engine::Vector2 origin, float direction);
};

}  // namespace framework
