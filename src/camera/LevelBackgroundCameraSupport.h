#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace brontovex {

// Keeps the level's backdrop centred on the camera: after every frame's updates the background
// object takes the x and y of the camera controller's object (its own z stays).
class LevelBackgroundCameraSupport : public engine::Behaviour {
public:
    bool FollowCamera = true;
    // Whether it also follows while the game runs inside a level editor. The game never runs in
    // one, so this setting is kept for the level data and has no effect.
    bool FollowCameraEditMode = true;

    static void Reflect(auto& t) {
        t.Field("FollowCamera", &LevelBackgroundCameraSupport::FollowCamera);
        t.Field("FollowCameraEditMode", &LevelBackgroundCameraSupport::FollowCameraEditMode);
        t.Value("cameraTransform", &LevelBackgroundCameraSupport::cameraTransform);
    }

protected:
    // Finds the camera to follow: the first RigCameraController's object, else the first
    // CameraController's; with neither, an error and the background stays where it is.
    void OnEnable() override;
    void LateUpdate() override;

private:
    static constexpr bool kRunningInEditor = false;

    engine::Ref<engine::GameObject> cameraTransform;
};

}  // namespace brontovex
