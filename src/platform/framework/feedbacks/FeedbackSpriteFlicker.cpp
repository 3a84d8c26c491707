/*
 * Checks the flicker's times, remembers the sprite's colour at initialization and runs the
 * SpriteFlicker routine on each play. The handle flicker_ ties these together: a replay or a stop
 * uses it to end the routine under way.
 */
#include "platform/framework/feedbacks/FeedbackSpriteFlicker.h"

#include <cmath>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/framework/feedbacks/SpriteFlicker.h"

namespace framework {

void FeedbackSpriteFlicker::CheckTimes() {
    if (!(std::isfinite(FlickerPeriod) && FlickerPeriod > 0.f)) {
        engine::Log::Error(name() + ": FeedbackSpriteFlicker.FlickerPeriod must be a finite number of seconds above 0, not " +
                           std::to_string(FlickerPeriod) + "; 0.05 is used");
        FlickerPeriod = 0.05f;
    }
    if (!(std::isfinite(FlickerDuration) && FlickerDuration >= 0.f)) {
        engine::Log::Error(name() + ": FeedbackSpriteFlicker.FlickerDuration must be a finite number of seconds >= 0, not " +
                           std::to_string(FlickerDuration) + "; 0.2 is used");
        FlickerDuration = 0.2f;
    }
}

void FeedbackSpriteFlicker::CustomInitialization(engine::GameObject&) {
    if (const engine::SpriteRenderer* renderer = BoundRenderer.get()) initialColor_ = renderer->color;
}

void FeedbackSpriteFlicker::CustomPlayFeedback(engine::Vector3, float) {
    if (!BoundRenderer) {
        engine::Log::Warning(name() + ": FeedbackSpriteFlicker has no renderer to flicker");
        return;
    }
    // Two routines left running would both write the colour.
    StopCoroutine(flicker_);
    // The remembered colour is passed, not the current one, since a replay in mid-flash would
    // otherwise take FlickerColor as the colour to return to.
    flicker_ = StartCoroutine(SpriteFlicker(BoundRenderer, initialColor_, FlickerColor, FlickerPeriod, FlickerDuration));
}

void FeedbackSpriteFlicker::CustomStopFeedback(engine::Vector3, float) {
    StopCoroutine(flicker_);
    flicker_ = {};
    // Needed because the ended routine may have left the sprite in FlickerColor.
    if (engine::SpriteRenderer* renderer = BoundRenderer.get()) renderer->color = initialColor_;
}

}  // namespace framework
