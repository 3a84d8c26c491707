/*
 * Looks up a camera controller anew at each play and hands it Amplitude and Duration. Position and
 * attenuation are ignored, so the shake asked for is the same wherever it is played.
 */
#include "platform/framework/feedbacks/FeedbackCameraShake.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/RigCameraController.h"

namespace framework {

CameraController* FeedbackCameraShake::FindCameraController() {
    // The scene search below runs both when there is no level manager and when its controller
    // reference is empty.
    if (const LevelManager* level = LevelManager::Instance())
        if (CameraController* controller = level->LevelCameraController.get()) return controller;
    engine::Engine& engine = engine::Engine::Current();
    if (RigCameraController* rig = engine.FindObjectOfType<RigCameraController>()) return rig;
    return engine.FindObjectOfType<CameraController>();
}

void FeedbackCameraShake::CustomPlayFeedback(engine::Vector3, float) {
    CameraController* controller = FindCameraController();
    if (!controller) {
        engine::Log::Warning(name() + ": no camera controller to shake");
        return;
    }
    controller->ShakeCamera(Amplitude, Duration);
}

}  // namespace framework
