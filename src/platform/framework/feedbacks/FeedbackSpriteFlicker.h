#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// Flickers a sprite between FlickerColor and the colour it had when the effect was initialised,
// switching every FlickerPeriod seconds for FlickerDuration seconds of game time (a flash is one
// short period). Stopping puts the initial colour back at once.
class FeedbackSpriteFlicker final : public Feedback {
public:
    engine::Ref<engine::SpriteRenderer> BoundRenderer;
    engine::Color FlickerColor{1.f, 0.1f, 0.1f, 1.f};
    // Both must be finite; the period above 0, the duration >= 0 (others are reported when the
    // effect wakes and the defaults used).
    float FlickerPeriod = 0.05f;
    float FlickerDuration = 0.2f;

    FeedbackSpriteFlicker() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("BoundRenderer", &FeedbackSpriteFlicker::BoundRenderer);
        t.Field("FlickerColor", &FeedbackSpriteFlicker::FlickerColor);
        t.Field("FlickerPeriod", &FeedbackSpriteFlicker::FlickerPeriod);
        t.Field("FlickerDuration", &FeedbackSpriteFlicker::FlickerDuration);
    }

    void Awake() override {
        Feedback::Awake();
        CheckTimes();
    }
    void OnValidate() override {
        Feedback::OnValidate();
        CheckTimes();
    }

protected:
    // Remembers the renderer's colour (none without a renderer).
    void CustomInitialization(engine::GameObject&) override;
    // Without a renderer, a warning and nothing else.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;
    void CustomStopFeedback(engine::Vector3 position, float attenuation) override;

private:
    void CheckTimes();

    engine::Color initialColor_ = engine::Color::white();
    engine::RoutineHandle flicker_;
};

}  // namespace framework
