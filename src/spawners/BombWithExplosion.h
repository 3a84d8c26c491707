#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/framework/environment/Bomb.h"

namespace brontovex {

// A bomb whose explosion is an animation: at the explosion it sets the animator's "Explode" bool
// instead of hiding its sprite, and stays visible until it is removed. Its object needs an
// Animator.
class BombWithExplosion : public framework::Bomb {
public:
    static void Reflect(auto& t) { framework::Bomb::Reflect(t); }

    // The bomb's initialization, then takes the animator of this object.
    void Initialization() override;
    // The bomb's timeline with the animation in place of hiding the sprite.
    void Update() override;

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace brontovex
