#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"
#include "platform/framework/level/RigCamera.h"

namespace camerarig {

// A follow camera: keeps its target inside a dead zone around the view's centre, eases towards
// it with a damping time per axis, looks ahead in the direction the target travels, and keeps
// the view inside the level manager's bounds. The first frame after a teleport (and the very
// first frame) puts the view on the target at once.
class VirtualCamera : public framework::RigCamera {
public:
    // Editor fields. Every number must be finite and >= 0; a bad one is reported when the
    // component wakes or is edited and its default used instead.
    static constexpr engine::Vector2 kDefaultDamping{0.3f, 0.3f};
    static constexpr engine::Vector2 kDefaultDeadZone{1.f, 1.5f};
    static constexpr float kDefaultLookAheadTime = 0.4f;
    static constexpr float kDefaultLookAheadMaximum = 3.f;

    engine::Ref<engine::GameObject> Follow;
    // Seconds in which the view covers about 63% of the way to where it should be, per axis;
    // 0 follows at once.
    engine::Vector2 Damping = kDefaultDamping;
    // Width and height, world units, of the box around the view's centre in which the target
    // moves without moving the view.
    engine::Vector2 DeadZone = kDefaultDeadZone;
    // The view looks ahead by the target's speed times this many seconds...
    float LookAheadTime = kDefaultLookAheadTime;
    // ...and by no more than this many world units on each axis.
    float LookAheadMaximum = kDefaultLookAheadMaximum;
    // Whether the view keeps inside the level manager's LevelBounds.
    bool ConfineToLevelBounds = true;

    static void Reflect(auto& t) {
        t.Field("Follow", &VirtualCamera::Follow);
        t.Field("Damping", &VirtualCamera::Damping);
        t.Field("DeadZone", &VirtualCamera::DeadZone);
        t.Field("LookAheadTime", &VirtualCamera::LookAheadTime);
        t.Field("LookAheadMaximum", &VirtualCamera::LookAheadMaximum);
        t.Field("ConfineToLevelBounds", &VirtualCamera::ConfineToLevelBounds);
        t.Value("LookAhead", &VirtualCamera::lookAhead_);
        t.Method("Teleport", &VirtualCamera::Teleport);
    }

    VirtualCamera() { DeclareNoFrameSteps(); }

    void Awake() override { CheckSettings(); }
    void OnValidate() override { CheckSettings(); }

    engine::Vector2 NextPosition(engine::Vector2 current, engine::Vector2 viewHalfExtents, float dt) override;
    // A new target is eased to, unless Teleport follows.
    void SetFollowTarget(engine::GameObject* target) override;
    engine::GameObject* FollowTarget() const override { return Follow.get(); }
    void Teleport() override { teleportPending_ = true; }

private:
    void CheckSettings();
    engine::Vector2 Confine(engine::Vector2 centre, engine::Vector2 viewHalfExtents) const;

    engine::Vector2 lookAhead_;
    engine::Vector2 lastTargetPosition_;
    const engine::GameObject* lastTarget_ = nullptr;
    bool teleportPending_ = true;
};

}  // namespace camerarig
