#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace brontovex {

// A rock hanging from a gibbet. DropRock (bound to whatever sets the trap off) lets its body fall
// and hides the rope; the DamageOnTouch components on the rock hurt what it falls on until it lies
// on the ground, when they go off and the rock shows its broken picture.
class GibbetTrap : public engine::Behaviour {
public:
    // How far below its centre the rock looks for ground.
    static constexpr float kGroundDistance = 3.f;

    GibbetTrap() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("groundMask", &GibbetTrap::groundMask);
        t.Field("brokenState", &GibbetTrap::brokenState);
        t.Field("ropeToDelete", &GibbetTrap::ropeToDelete);
        t.Method("DropRock", &GibbetTrap::DropRock);
    }

    // Takes the rock's body, which the trap needs.
    void Start() override;
    // Makes the body fall, hides the rope and watches for the landing. Each call starts another
    // watch.
    void DropRock();

private:
    engine::Routine CheckIfGrounded();

    engine::LayerMask groundMask;
    // A sprite ("ATLAS#NAME") shown once the rock has landed; empty: the picture stays.
    std::string brokenState;
    engine::Ref<engine::GameObject> ropeToDelete;
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace brontovex
