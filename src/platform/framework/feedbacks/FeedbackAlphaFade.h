#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// What the fades share: from the alpha their target has when played to TargetAlpha over
// FadeDuration seconds of game time. A new play replaces a fade under way; a stop leaves the
// target where the fade had got to. Each fade says what its target is and how an alpha is set.
class FeedbackAlphaFade : public Feedback {
public:
    // 0 (transparent) to 1; both numbers are checked when the effect wakes (the duration finite
    // and >= 0, 0 fading at once) and a bad one is reported and its default used.
    float TargetAlpha = 0.f;
    float FadeDuration = 1.f;

    void Awake() override {
        Feedback::Awake();
        CheckSettings();
    }
    void OnValidate() override {
        Feedback::OnValidate();
        CheckSettings();
    }

protected:
    // typeName: the fade's registered name, for its messages.
    explicit FeedbackAlphaFade(const char* typeName) : typeName_(typeName) { DeclareNoFrameSteps(); }

    // The two timing fields, after the fade's own target fields.
    template <class Fade>
    static void ReflectTiming(auto& t) {
        t.Field("TargetAlpha", &Fade::TargetAlpha);
        t.Field("FadeDuration", &Fade::FadeDuration);
    }

    // Starts the fade from the alphas the target has now, in place of one under way.
    void StartFade();
    void StopFade();
    void CustomStopFeedback(engine::Vector3 position, float attenuation) override;

    // While false the fade ends (its target gone).
    virtual bool HasTarget() const = 0;
    // Records the alphas the fade starts from.
    virtual void CaptureStartAlphas() = 0;
    // Sets the target's alphas `share` (0 to 1) of the way from the start alphas to `to`.
    virtual void ApplyShare(float share, float to) = 0;

private:
    void CheckSettings();
    engine::Routine Fade(float to, float duration);

    const char* typeName_;
    engine::RoutineHandle fade_;
};

}  // namespace framework
