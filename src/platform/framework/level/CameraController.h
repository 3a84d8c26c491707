#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"

namespace framework {

// The level's camera: while it follows the player, it keeps its target's x and y after every
// frame's moves (its own z stays). The level manager gives it the hero when it spawns one.
// A shake moves the view around where it would otherwise be, and leaves it there when it ends.
class CameraController : public engine::Behaviour {
public:
    bool FollowsPlayer = true;
    // State: what the camera follows (may be empty).
    engine::Ref<engine::GameObject> Target;

    static void Reflect(auto& t) {
        t.Field("FollowsPlayer", &CameraController::FollowsPlayer);
        t.Value("Target", &CameraController::Target);
        t.Value("Shaking", [](const CameraController& c) { return c.shaking(); });
        t.Method("ShakeCamera", &CameraController::ShakeCamera);
    }

    // Called by the level manager whenever the player to follow changes or respawns; the default
    // only remembers it.
    virtual void SetTarget(engine::GameObject* target) { Target = target; }
    // Shakes the view by up to `amplitude` world units for `duration` seconds of game time,
    // fading out; replaces a shake under way. std::invalid_argument for a value that is negative
    // or not finite.
    void ShakeCamera(float amplitude, float duration);
    bool shaking() const { return shakeElapsed_ < shakeDuration_; }

    // After every Update: the target's x and y when following, plus the shake.
    void LateUpdate() override;

protected:
    // Where the view would be without the shake: its position less the offset applied last.
    engine::Vector2 RestPosition() const;
    // Puts the view at `rest` plus this frame's shake offset (advancing the shake), z kept.
    void PlaceView(engine::Vector2 rest, float dt);

private:
    float shakeAmplitude_ = 0.f;
    float shakeDuration_ = 0.f;
    float shakeElapsed_ = 0.f;
    engine::Vector2 appliedShake_;
};

}  // namespace framework
