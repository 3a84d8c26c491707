#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// Fades a sprite (a prop, or a sprite covering the screen as an overlay) from the alpha it has
// to TargetAlpha over FadeDuration seconds of game time. A new play replaces a fade under way;
// a stop leaves the sprite where the fade had got to.
class FeedbackSpriteFade final : public Feedback {
public:
    engine::Ref<engine::SpriteRenderer> BoundRenderer;
    // 0 (transparent) to 1; both numbers are checked when the effect wakes (the duration finite
    // and >= 0, 0 fading at once) and a bad one is reported and its default used.
    float TargetAlpha = 0.f;
    float FadeDuration = 1.f;

    FeedbackSpriteFade() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("BoundRenderer", &FeedbackSpriteFade::BoundRenderer);
        t.Field("TargetAlpha", &FeedbackSpriteFade::TargetAlpha);
        t.Field("FadeDuration", &FeedbackSpriteFade::FadeDuration);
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
    // Without a renderer, a warning and nothing else.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;
    void CustomStopFeedback(engine::Vector3 position, float attenuation) override;

private:
    void CheckSettings();
    engine::Routine Fade(float from, float to, float duration);

    engine::RoutineHandle fade_;
};

}  // namespace framework
