#include "platform/framework/feedbacks/FeedbackSpriteFade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace framework {

void FeedbackSpriteFade::CheckSettings() {
    if (!(TargetAlpha >= 0.f && TargetAlpha <= 1.f)) {
        engine::Log::Error(name() + ": FeedbackSpriteFade.TargetAlpha must be a number from 0 to 1, not " + std::to_string(TargetAlpha) +
                           "; 0 is used");
        TargetAlpha = 0.f;
    }
    if (!(std::isfinite(FadeDuration) && FadeDuration >= 0.f)) {
        engine::Log::Error(name() + ": FeedbackSpriteFade.FadeDuration must be a finite number of seconds >= 0, not " +
                           std::to_string(FadeDuration) + "; 1 is used");
        FadeDuration = 1.f;
    }
}

void FeedbackSpriteFade::CustomPlayFeedback(engine::Vector3, float) {
    engine::SpriteRenderer* renderer = BoundRenderer.get();
    if (!renderer) {
        engine::Log::Warning(name() + ": FeedbackSpriteFade has no sprite to fade");
        return;
    }
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(renderer->color.a, TargetAlpha, FadeDuration));
}

void FeedbackSpriteFade::CustomStopFeedback(engine::Vector3, float) {
    StopCoroutine(fade_);
    fade_ = {};
}

engine::Routine FeedbackSpriteFade::Fade(float from, float to, float duration) {
    float elapsed = 0.f;
    while (engine::SpriteRenderer* renderer = BoundRenderer.get()) {
        const float share = duration > 0.f ? std::min(elapsed / duration, 1.f) : 1.f;
        renderer->color.a = from + (to - from) * share;
        if (share >= 1.f) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace framework
