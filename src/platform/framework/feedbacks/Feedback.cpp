/*
 * Decides when a feedback plays and leaves what it plays to CustomPlayFeedback. Play applies the
 * cooldown, then plays at once or starts PlayRoutine, which waits out the initial delay and picks
 * the sequence, the endless loop, the repeats or a single play, in that order. Stop reaches the
 * waiting routines through stopCount_: each notes the count when it begins and checks it again
 * after a wait.
 */
#include "platform/framework/feedbacks/Feedback.h"

#include <cmath>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace framework {

void Feedback::Initialization(engine::GameObject& owner) {
    owner_ = owner;
    CustomInitialization(owner);
}

namespace {

// Overwrites a bad value in the field itself, so later plays use the fallback. The finite test is
// there for infinity, which would pass >= 0.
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
    for (std::size_t i = 0; i < SequenceTimes.size(); ++i) {
        const float time = SequenceTimes[i];
        // Equal neighbours are allowed: {0, 0.5, 0.5} passes, while {0.5, 0.2} fails at index 1.
        if (std::isfinite(time) && time >= 0.f && (i == 0 || time >= SequenceTimes[i - 1])) continue;
        engine::Log::Error(name() + ": Feedback.SequenceTimes[" + std::to_string(i) + "] is " + std::to_string(time) +
                           ", not a finite number of seconds >= 0 and >= the one before; the sequence is cleared");
        // Emptying the list also ends the loop, and PlayRoutine then falls through to the repeats
        // or a single play.
        SequenceTimes.clear();
    }
}

void Feedback::Play(engine::Vector3 position, float attenuation) {
    if (!Active) return;
    const float now = engine::Time::time();
    // Refused calls leave lastPlayTime_ alone: with a cooldown of 2 s, calls at 0, 1 and 2 s play
    // at 0 and 2. playedOnce_ lets the first call through whatever the clock says.
    if (playedOnce_ && CooldownDuration > 0.f && now - lastPlayTime_ < CooldownDuration) return;
    playedOnce_ = true;
    lastPlayTime_ = now;
    if (!Timed()) {
        RegularPlay(position, attenuation);
        return;
    }
    StartCoroutine(PlayRoutine(position, attenuation));
}

engine::Routine Feedback::PlayRoutine(engine::Vector3 position, float attenuation) {
    // Noted before the delay, so that a Stop during it cancels the play.
    const std::uint64_t sequence = stopCount_;
    if (InitialDelay > 0.f) co_await engine::WaitForSeconds{InitialDelay};
    if (StoppedSince(sequence)) co_return;
    if (!SequenceTimes.empty()) co_await SequenceRoutine(position, attenuation);
    else if (RepeatForever) co_await EndlessPlay(position, attenuation);
    else if (NumberOfRepeats > 0) co_await RepeatedPlay(position, attenuation);
    else RegularPlay(position, attenuation);
}

void Feedback::RegularPlay(engine::Vector3 position, float attenuation) {
    ++playCount_;
    CustomPlayFeedback(position, attenuation);
}

namespace {

// The wait between two repeats: a repeat with no delay waits a frame, so that playing forever
// never holds the frame.
engine::Routine WaitBetweenRepeats(float delay) {
    if (delay > 0.f) co_await engine::WaitForSeconds{delay};
    else co_await engine::NextFrame{};
}

}  // namespace

engine::Routine Feedback::EndlessPlay(engine::Vector3 position, float attenuation) {
    const std::uint64_t sequence = stopCount_;
    while (!StoppedSince(sequence)) {
        RegularPlay(position, attenuation);
        co_await WaitBetweenRepeats(DelayBetweenRepeats);
    }
}

engine::Routine Feedback::RepeatedPlay(engine::Vector3 position, float attenuation) {
    const std::uint64_t sequence = stopCount_;
    RegularPlay(position, attenuation);
    // The play above is not counted as a repeat: NumberOfRepeats = 2 plays three times. The field
    // is read on each pass, so changing it affects a running routine.
    for (int played = 0; played < NumberOfRepeats; ++played) {
        co_await WaitBetweenRepeats(DelayBetweenRepeats);
        if (StoppedSince(sequence)) co_return;
        RegularPlay(position, attenuation);
    }
}

engine::Routine Feedback::SequenceRoutine(engine::Vector3 position, float attenuation) {
    const std::uint64_t sequence = stopCount_;
    // A copy: an edit of the list while it plays does not change this sequence.
    const std::vector<float> times = SequenceTimes;
    // Each play is due at its time from the start, so the frames' rounding does not add up.
    const float start = engine::Time::time();
    for (const float time : times) {
        // If the play due at 0.5 s happens at 0.52 s, the one due at 1 s waits 0.48 s. A time
        // already passed plays without waiting.
        const float wait = start + time - engine::Time::time();
        if (wait > 0.f) co_await engine::WaitForSeconds{wait};
        if (StoppedSince(sequence)) co_return;
        RegularPlay(position, attenuation);
    }
}

void Feedback::Stop(engine::Vector3 position, float attenuation) {
    if (!Active) return;
    // Halts no routine directly; each ends itself at its next check.
    ++stopCount_;
    CustomStopFeedback(position, attenuation);
}

void Feedback::ResetFeedback() {
    if (!Active) return;
    // Lifts the cooldown for the next Play. stopCount_ is untouched, so routines already waiting
    // go on.
    playedOnce_ = false;
    CustomReset();
}

}  // namespace framework
