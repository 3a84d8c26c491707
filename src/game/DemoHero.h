#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// The demo's hero until the character abilities read input: runs with the move axis (faster with
// run held), jumps when jump goes down on the ground, and tells its animator its speed and
// whether it is in the air. Needs a PlatformerController beside it.
class DemoHero final : public engine::Behaviour {
public:
    float walkSpeed = 5.f;
    float runSpeed = 8.f;
    float jumpSpeed = 13.f;

    static void Reflect(auto& t) {
        t.Field("walkSpeed", &DemoHero::walkSpeed);
        t.Field("runSpeed", &DemoHero::runSpeed);
        t.Field("jumpSpeed", &DemoHero::jumpSpeed);
    }

    void Update() override;
};

}  // namespace brontovex
