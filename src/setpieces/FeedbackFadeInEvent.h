#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace engine {
class SpriteRenderer;
}

namespace brontovex {

// An effect that brings a sprite into view: its player's initialisation makes the sprite fully
// transparent, and each play fades it in, from whatever alpha it has, over timeToFadeIn seconds
// of game time. Stopping the player does not stop a fade under way.
class FeedbackFadeInEvent : public framework::Feedback {
public:
    static constexpr float kDefaultTimeToFadeIn = 1.f;

    static void Reflect(auto& t) {
        framework::Feedback::Reflect(t);
        t.Field("spriteRenderer", &FeedbackFadeInEvent::spriteRenderer);
        t.Field("timeToFadeIn", &FeedbackFadeInEvent::timeToFadeIn);
    }

    FeedbackFadeInEvent() { DeclareNoFrameSteps(); }

    void Awake() override {
        framework::Feedback::Awake();
        CheckTimeToFadeIn();
    }
    void OnValidate() override {
        framework::Feedback::OnValidate();
        CheckTimeToFadeIn();
    }

protected:
    void CustomInitialization(engine::GameObject&) override;
    void CustomPlayFeedback(engine::Vector3 position, float attenuation) override;

private:
    // timeToFadeIn must be a finite number of seconds above 0; another is reported and the
    // default used.
    void CheckTimeToFadeIn();
    engine::Routine FadeInOverTime();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float timeToFadeIn = kDefaultTimeToFadeIn;
};

}  // namespace brontovex
