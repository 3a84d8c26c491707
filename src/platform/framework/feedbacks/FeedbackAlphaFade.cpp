/*
 * Runs an alpha fade as a single routine that derived fades supply through HasTarget,
 * CaptureStartAlphas and ApplyShare. StartFade ends the old routine, records the start alphas and
 * only then starts the new one, so a replay continues from the alpha reached so far.
 */
#include "platform/framework/feedbacks/FeedbackAlphaFade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace framework {

void FeedbackAlphaFade::CheckSettings() {
    // Negated so that NaN, which fails both comparisons, is caught as well.
    if (!(TargetAlpha >= 0.f && TargetAlpha <= 1.f)) {
        engine::Log::Error(name() + ": " + typeName_ + ".TargetAlpha must be a number from 0 to 1, not " + std::to_string(TargetAlpha) +
                           "; 0 is used");
        TargetAlpha = 0.f;
    }
    if (!(std::isfinite(FadeDuration) && FadeDuration >= 0.f)) {
        engine::Log::Error(name() + ": " + typeName_ + ".FadeDuration must be a finite number of seconds >= 0, not " +
                           std::to_string(FadeDuration) + "; 1 is used");
        FadeDuration = 1.f;
    }
}

void FeedbackAlphaFade::StartFade() {
    StopCoroutine(fade_);
    CaptureStartAlphas();
    fade_ = StartCoroutine(Fade(TargetAlpha, FadeDuration));
}

void FeedbackAlphaFade::StopFade() {
    StopCoroutine(fade_);
    fade_ = {};
}

void FeedbackAlphaFade::CustomStopFeedback(engine::Vector3, float) { StopFade(); }

engine::Routine FeedbackAlphaFade::Fade(float to, float duration) {
    float elapsed = 0.f;
    while (HasTarget()) {
        // With a duration of 2 and 0.5 elapsed the share is 0.25; a duration of 0 gives 1 without
        // dividing.
        const float share = duration > 0.f ? std::min(elapsed / duration, 1.f) : 1.f;
        ApplyShare(share, to);
        if (share >= 1.f) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace framework
