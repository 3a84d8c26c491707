#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

// The level's camera: while it follows the player, it keeps its target's x and y after every
// frame's moves (its own z stays). The level manager gives it the hero when it spawns one.
class CameraController : public engine::Behaviour {
public:
    bool FollowsPlayer = true;
    // State: what the camera follows (may be empty).
    engine::Ref<engine::GameObject> Target;

    static void Reflect(auto& t) {
        t.Field("FollowsPlayer", &CameraController::FollowsPlayer);
        t.Value("Target", &CameraController::Target);
    }

    void SetTarget(engine::GameObject* target) { Target = target; }
    void LateUpdate() override;
};

}  // namespace framework
