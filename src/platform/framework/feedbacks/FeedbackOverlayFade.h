#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/feedbacks/FeedbackAlphaFade.h"

namespace framework {

// Fades a screen overlay on the user interface: a canvas group with everything under it, or an
// image; with both set, both fade. A reset puts back the alpha it had when the effect was
// initialised.
class FeedbackOverlayFade final : public FeedbackAlphaFade {
public:
    engine::Ref<engine::CanvasGroup> TargetGroup;
    engine::Ref<engine::UIImage> TargetImage;

    FeedbackOverlayFade() : FeedbackAlphaFade("FeedbackOverlayFade") {}

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("TargetGroup", &FeedbackOverlayFade::TargetGroup);
        t.Field("TargetImage", &FeedbackOverlayFade::TargetImage);
        ReflectTiming<FeedbackOverlayFade>(t);
    }

protected:
    void CustomInitialization(engine::GameObject& owner) override;
    // Without a group or an image, a warning and nothing else.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;
    void CustomReset() override;
    bool HasTarget() const override { return TargetGroup || TargetImage; }
    void CaptureStartAlphas() override;
    void ApplyShare(float share, float to) override;

private:
    void SetAlphas(float groupAlpha, float imageAlpha);

    float initialGroupAlpha_ = 1.f;
    float initialImageAlpha_ = 1.f;
    float groupFrom_ = 0.f;
    float imageFrom_ = 0.f;
};

}  // namespace framework
