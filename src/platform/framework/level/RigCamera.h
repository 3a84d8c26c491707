#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace framework {

// A camera of a camera rig: it decides where the view goes, and the RigCameraController puts the
// view there. A camera-rig package derives its cameras from this.
class RigCamera : public engine::Behaviour {
public:
    // Called by the rig's controller once a frame after every Update while it follows: the
    // centre of the view for this frame, given where it is now, half the view's width and height
    // (zero when unknown) and the frame's game time.
    virtual engine::Vector2 NextPosition(engine::Vector2 current, engine::Vector2 viewHalfExtents, float dt) = 0;
    // The object the camera keeps in frame (may be empty).
    virtual void SetFollowTarget(engine::GameObject* target) = 0;
    virtual engine::GameObject* FollowTarget() const = 0;
    // The next position is the target's own, without easing towards it.
    virtual void Teleport() = 0;
};

}  // namespace framework
