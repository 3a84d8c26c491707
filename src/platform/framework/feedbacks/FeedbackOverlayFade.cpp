#include "platform/framework/feedbacks/FeedbackOverlayFade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace framework {

void FeedbackOverlayFade::CheckSettings() {
    if (!(TargetAlpha >= 0.f && TargetAlpha <= 1.f)) {
        engine::Log::Error(name() + ": FeedbackOverlayFade.TargetAlpha must be a number from 0 to 1, not " + std::to_string(TargetAlpha) +
                           "; 0 is used");
        TargetAlpha = 0.f;
    }
    if (!(std::isfinite(FadeDuration) && FadeDuration >= 0.f)) {
        engine::Log::Error(name() + ": FeedbackOverlayFade.FadeDuration must be a finite number of seconds >= 0, not " +
                           std::to_string(FadeDuration) + "; 1 is used");
        FadeDuration = 1.f;
    }
}

void FeedbackOverlayFade::CustomInitialization(engine::GameObject&) {
    if (const engine::CanvasGroup* group = TargetGroup.get()) initialGroupAlpha_ = group->alpha;
    if (const engine::UIImage* image = TargetImage.get()) initialImageAlpha_ = image->color.a;
}

void FeedbackOverlayFade::CustomPlayFeedback(engine::Vector3, float) {
    const engine::CanvasGroup* group = TargetGroup.get();
    const engine::UIImage* image = TargetImage.get();
    if (!group && !image) {
        engine::Log::Warning(name() + ": FeedbackOverlayFade has no canvas group or image to fade");
        return;
    }
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(group ? group->alpha : 0.f, image ? image->color.a : 0.f));
}

void FeedbackOverlayFade::CustomStopFeedback(engine::Vector3, float) {
    StopCoroutine(fade_);
    fade_ = {};
}

void FeedbackOverlayFade::CustomReset() {
    StopCoroutine(fade_);
    fade_ = {};
    SetAlphas(initialGroupAlpha_, initialImageAlpha_);
}

void FeedbackOverlayFade::SetAlphas(float groupAlpha, float imageAlpha) {
    if (engine::CanvasGroup* group = TargetGroup.get()) group->alpha = groupAlpha;
    if (engine::UIImage* image = TargetImage.get()) image->color.a = imageAlpha;
}

engine::Routine FeedbackOverlayFade::Fade(float groupFrom, float imageFrom) {
    float elapsed = 0.f;
    while (TargetGroup || TargetImage) {
        const float share = FadeDuration > 0.f ? std::min(elapsed / FadeDuration, 1.f) : 1.f;
        SetAlphas(groupFrom + (TargetAlpha - groupFrom) * share, imageFrom + (TargetAlpha - imageFrom) * share);
        if (share >= 1.f) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace framework
