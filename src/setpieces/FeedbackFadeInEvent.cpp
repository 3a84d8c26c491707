/*
 * Fades a sprite in by raising its alpha a little each frame. The duration is checked on awake and
 * on validation because each step divides by it; initialization sets alpha to 0, and a play starts
 * the coroutine that raises it.
 */
#include "setpieces/FeedbackFadeInEvent.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/rendering/SpriteRenderer.h"

namespace brontovex {

void FeedbackFadeInEvent::CheckTimeToFadeIn() {
    // Infinity would pass the second test alone and make each step 0, so the fade would never end.
    if (std::isfinite(timeToFadeIn) && timeToFadeIn > 0.f) return;
    engine::Log::Error(name() + ": FeedbackFadeInEvent.timeToFadeIn must be a finite number of seconds above 0, not " +
                       std::to_string(timeToFadeIn) + "; 1 is used");
    timeToFadeIn = kDefaultTimeToFadeIn;
}

void FeedbackFadeInEvent::CustomInitialization(engine::GameObject&) {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) {
        if (Active) engine::Log::Error(name() + " doesn't have an associated SpriteRenderer, feedback won't play");
        return;
    }
    sprite->color.a = 0.f;
}

void FeedbackFadeInEvent::CustomPlayFeedback(engine::Vector3, float) {
    if (spriteRenderer) StartCoroutine(FadeInOverTime());
}

engine::Routine FeedbackFadeInEvent::FadeInOverTime() {
    // Not clamped: the last step may leave alpha a little above 1, which draws as opaque.
    while (engine::SpriteRenderer* sprite = spriteRenderer.get()) {
        const float alpha = sprite->color.a;
        // Ends the fade once alpha reaches 1; written as a negation so that a NaN alpha also ends
        // it.
        if (!(1.f - alpha > std::numeric_limits<float>::denorm_min())) break;
        // With timeToFadeIn at 2 and frames of 0.1 seconds, each step adds 0.05, about 20 frames
        // from transparent to opaque.
        sprite->color.a = alpha + engine::Time::deltaTime() / timeToFadeIn;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

}  // namespace brontovex
