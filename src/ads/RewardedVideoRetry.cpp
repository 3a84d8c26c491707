/*
 * Paces and limits the automatic continues after failed videos. Each request is noted with its
 * time; a failure starts a routine that waits, uses up one retry and continues. The state is
 * static, so all listeners share one count and one wait.
 */
#include "ads/RewardedVideoRetry.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Time.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

void RewardedVideoRetry::NoteRequest() {
    // A request made during a retry's own continue keeps the count. One from the player sets it to
    // 0 and puts a waiting retry out of date.
    if (!retrying_) {
        retriesUsed_ = 0;
        ++generation_;
    }
    requested_ = true;
    lastRequest_ = engine::Time::unscaledTime();
}

void RewardedVideoRetry::ContinueAfterFailure(engine::Component& owner) {
    if (waiting_ || retriesUsed_ >= MaximumAutomaticRetries) return;
    // A request made at 10 s that fails at 10.5 s is retried at 12 s; if it fails later than 12 s,
    // the retry does not wait.
    const float due = requested_ ? lastRequest_ + MinimumSecondsBetweenRequests : engine::Time::unscaledTime();
    owner.StartCoroutine(ContinueWhenDue(generation_, due));
}

void RewardedVideoRetry::Reset() {
    retriesUsed_ = 0;
    waiting_ = false;
    retrying_ = false;
    requested_ = false;
    lastRequest_ = 0.f;
    ++generation_;
}

engine::Routine RewardedVideoRetry::ContinueWhenDue(std::uint64_t generation, float due) {
    // Cleared however the routine ends, its owner's object deactivated included.
    struct Waiting {
        Waiting() { waiting_ = true; }
        ~Waiting() { waiting_ = false; }
    } waiting;
    while (engine::Time::unscaledTime() < due) co_await engine::NextFrame{};
    // The player asked again or a reset came during the wait, so this retry ends without being
    // counted.
    if (generation != generation_) co_return;
    ++retriesUsed_;
    struct Retrying {
        Retrying() { retrying_ = true; }
        ~Retrying() { retrying_ = false; }
    } retrying;
    engine::Deref(BrontovexProgressManager::Instance()).LoadFurthestLevelBeaten();
}

}  // namespace brontovex
