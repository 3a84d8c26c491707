/*
 * Supplies the sprite's side of the shared fade, changing alpha alone.
 */
#include "platform/framework/feedbacks/FeedbackSpriteFade.h"

#include "platform/engine/core/Log.h"

namespace framework {

void FeedbackSpriteFade::CustomPlayFeedback(engine::Vector3, float) {
    if (!BoundRenderer) {
        engine::Log::Warning(name() + ": FeedbackSpriteFade has no sprite to fade");
        return;
    }
    StartFade();
}

void FeedbackSpriteFade::CaptureStartAlphas() { from_ = BoundRenderer->color.a; }

// From 0.8 to 0, a share of 0.25 gives 0.6. The fade calls this only after HasTarget held.
void FeedbackSpriteFade::ApplyShare(float share, float to) { BoundRenderer->color.a = from_ + (to - from_) * share; }

}  // namespace framework
