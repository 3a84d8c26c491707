#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// Fades a screen overlay on the user interface (a canvas group with everything under it, or an
// image) from the alpha it has to TargetAlpha over FadeDuration seconds of game time; with both
// set, both fade. A new play replaces a fade under way; a stop leaves the overlay where the fade
// had got to; a reset puts back the alpha it had when the effect was initialised.
class FeedbackOverlayFade final : public Feedback {
public:
    engine::Ref<engine::CanvasGroup> TargetGroup;
    engine::Ref<engine::UIImage> TargetImage;
    // 0 (transparent) to 1; both numbers are checked when the effect wakes (the duration finite
    // and >= 0, 0 fading at once) and a bad one is reported and its default used.
    float TargetAlpha = 0.f;
    float FadeDuration = 1.f;

    FeedbackOverlayFade() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("TargetGroup", &FeedbackOverlayFade::TargetGroup);
        t.Field("TargetImage", &FeedbackOverlayFade::TargetImage);
        t.Field("TargetAlpha", &FeedbackOverlayFade::TargetAlpha);
        t.Field("FadeDuration", &FeedbackOverlayFade::FadeDuration);
    }

    void Awake() override {
        Feedback::Awake();
        CheckSettings();
    }
    void OnValidate() override {
        Feedback::OnValidate();
        CheckSettings();
    }

protected:
    void CustomInitialization(engine::GameObject& owner) override;
    // Without a group or an image, a warning and nothing else.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;
    void CustomStopFeedback(engine::Vector3 position, float attenuation) override;
    void CustomReset() override;

private:
    void CheckSettings();
    engine::Routine Fade(float groupFrom, float imageFrom);
    void SetAlphas(float groupAlpha, float imageAlpha);

    engine::RoutineHandle fade_;
    float initialGroupAlpha_ = 1.f;
    float initialImageAlpha_ = 1.f;
};

}  // namespace framework
