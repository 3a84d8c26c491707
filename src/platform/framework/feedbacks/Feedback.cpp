#include "platform/framework/feedbacks/Feedback.h"

#include <cmath>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace framework {

void Feedback::Initialization(engine::GameObject& owner) {
    owner_ = owner;
    CustomInitialization();
}

namespace {

void CheckSeconds(const engine::Component& owner, const char* field, float& value, float fallback) {
    if (std::isfinite(value) && value >= 0.f) return;
    engine::Log::Error(owner.name() + ": Feedback." + field + " must be a finite number of seconds >= 0, not " + std::to_string(value) +
                       "; " + std::to_string(fallback) + " is used");
    value = fallback;
}

}  // namespace

void Feedback::CheckTiming() {
    CheckSeconds(*this, "InitialDelay", InitialDelay, 0.f);
    CheckSeconds(*this, "CooldownDuration", CooldownDuration, 0.f);
    CheckSeconds(*this, "DelayBetweenRepeats", DelayBetweenRepeats, 1.f);
    if (NumberOfRepeats < 0) {
        engine::Log::Error(name() + ": Feedback.NumberOfRepeats must be >= 0, not " + std::to_string(NumberOfRepeats) + "; 0 is used");
        NumberOfRepeats = 0;
    }
}

void Feedback::Play(engine::Vector3 position) {
    if (!Active) return;
    const float now = engine::Time::time();
    if (playedOnce_ && CooldownDuration > 0.f && now - lastPlayTime_ < CooldownDuration) return;
    playedOnce_ = true;
    lastPlayTime_ = now;
    if (!Timed()) {
        PlayOnce(position);
        return;
    }
    StartCoroutine(PlaySequence(position));
}

void Feedback::PlayOnce(engine::Vector3 position) {
    ++playCount_;
    CustomPlayFeedback(position);
}

engine::Routine Feedback::PlaySequence(engine::Vector3 position) {
    // A Stop since this sequence began ends it at its next step.
    const std::uint64_t sequence = stopCount_;
    if (InitialDelay > 0.f) co_await engine::WaitForSeconds{InitialDelay};
    if (sequence != stopCount_) co_return;
    PlayOnce(position);
    for (int played = 0; RepeatForever || played < NumberOfRepeats; ++played) {
        // A repeat with no delay waits a frame, so that playing forever never holds the frame.
        if (DelayBetweenRepeats > 0.f) co_await engine::WaitForSeconds{DelayBetweenRepeats};
        else co_await engine::NextFrame{};
        if (sequence != stopCount_) co_return;
        PlayOnce(position);
    }
}

void Feedback::Stop(engine::Vector3 position) {
    if (!Active) return;
    ++stopCount_;
    CustomStopFeedback(position);
}

}  // namespace framework
