#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/feedbacks/FeedbackAlphaFade.h"

namespace framework {

// Fades a sprite (a prop, or a sprite covering the screen as an overlay).
class FeedbackSpriteFade final : public FeedbackAlphaFade {
public:
    engine::Ref<engine::SpriteRenderer> BoundRenderer;

    FeedbackSpriteFade() : FeedbackAlphaFade("FeedbackSpriteFade") {}

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("BoundRenderer", &FeedbackSpriteFade::BoundRenderer);
        ReflectTiming<FeedbackSpriteFade>(t);
    }

protected:
    // Without a renderer, a warning and nothing else.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;
    bool HasTarget() const override { return static_cast<bool>(BoundRenderer); }
    void CaptureStartAlphas() override;
    void ApplyShare(float share, float to) override;

private:
    float from_ = 1.f;
};

}  // namespace framework
