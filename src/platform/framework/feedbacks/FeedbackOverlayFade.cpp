/*
 * Gives the shared fade a target of up to two parts, each with its own alphas. One pair, taken at
 * initialization, serves the reset; the other, taken at each play, is where the fade starts.
 */
#include "platform/framework/feedbacks/FeedbackOverlayFade.h"

#include "platform/engine/core/Log.h"

namespace framework {

void FeedbackOverlayFade::CustomInitialization(engine::GameObject&) {
    // A missing target keeps the default initial alpha of 1.
    if (const engine::CanvasGroup* group = TargetGroup.get()) initialGroupAlpha_ = group->alpha;
    if (const engine::UIImage* image = TargetImage.get()) initialImageAlpha_ = image->color.a;
}

void FeedbackOverlayFade::CustomPlayFeedback(engine::Vector3, float) {
    if (!HasTarget()) {
        engine::Log::Warning(name() + ": FeedbackOverlayFade has no canvas group or image to fade");
        return;
    }
    StartFade();
}

void FeedbackOverlayFade::CustomReset() {
    // The fade has to end first, or its next step would overwrite the restored alphas.
    StopFade();
    SetAlphas(initialGroupAlpha_, initialImageAlpha_);
}

void FeedbackOverlayFade::CaptureStartAlphas() {
    const engine::CanvasGroup* group = TargetGroup.get();
    const engine::UIImage* image = TargetImage.get();
    groupFrom_ = group ? group->alpha : 0.f;
    imageFrom_ = image ? image->color.a : 0.f;
}

void FeedbackOverlayFade::ApplyShare(float share, float to) {
    // Halfway to 0, a group from 1 and an image from 0.5 get 0.5 and 0.25.
    SetAlphas(groupFrom_ + (to - groupFrom_) * share, imageFrom_ + (to - imageFrom_) * share);
}

void FeedbackOverlayFade::SetAlphas(float groupAlpha, float imageAlpha) {
    if (engine::CanvasGroup* group = TargetGroup.get()) group->alpha = groupAlpha;
    if (engine::UIImage* image = TargetImage.get()) image->color.a = imageAlpha;
}

}  // namespace framework
