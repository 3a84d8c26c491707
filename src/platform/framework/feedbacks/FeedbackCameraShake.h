#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

class CameraController;

// Shakes the level's view when played: the level manager's camera controller, else the first
// rig controller, else the first plain controller of the scene.
class FeedbackCameraShake final : public Feedback {
public:
    // World units; both must be finite and >= 0 (the shake refuses others when played).
    float Amplitude = 0.3f;
    // Seconds of game time.
    float Duration = 0.3f;

    FeedbackCameraShake() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("Amplitude", &FeedbackCameraShake::Amplitude);
        t.Field("Duration", &FeedbackCameraShake::Duration);
    }

protected:
    // With no camera controller anywhere, a warning and no shake.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;

private:
    static CameraController* FindCameraController();
};

}  // namespace framework
