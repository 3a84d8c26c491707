#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/scene/FieldChecks.h"

namespace brontovex {

// A trigger area that, the first time a body on the "Player" layer enters it, moves the bottom
// of the level's bounds smoothly to the height of newLowerBounds over about transitionTime
// seconds. It is spent for the rest of the level: a respawn neither re-arms it nor gives the old
// bottom back.
class RaiseFloor : public engine::Behaviour {
public:
    static constexpr float kMaximumTransitionTime = 10000.f;

    RaiseFloor() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("transitionTime", &RaiseFloor::transitionTime, engine::InRange(0.f, kMaximumTransitionTime));
        t.Field("newLowerBounds", &RaiseFloor::newLowerBounds);
        t.Value("hasResized", &RaiseFloor::hasResized);
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine RaiseFloorSmoothly();

    float transitionTime = 2.f;
    engine::Ref<engine::GameObject> newLowerBounds;
    bool hasResized = false;
};

}  // namespace brontovex
