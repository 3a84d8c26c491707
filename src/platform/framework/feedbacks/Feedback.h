#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace framework {

// One effect (a sound, a flash, a shake, a fade, ...) that a FeedbackPlayer plays together with
// the others of its list. A component on the player's object or one of its children.
//
// The steps below are virtual in this order; a derived effect usually replaces only the Custom
// ones. Attenuation scales an effect's strength (1: full), for effects that have one.
class Feedback : public engine::Behaviour {
public:
    // An inactive feedback stays in its player's list but is skipped when it plays, stops or resets.
    bool Active = true;
    // A designer's name for the effect.
    std::string Label;
    // Timing, seconds of game time; every number must be finite and >= 0 (a bad one is reported
    // when the effect wakes or is edited, and its default used). With all at their defaults the
    // effect plays at once, inside Play.
    // Before the effect plays.
    float InitialDelay = 0.f;
    // A play within this long of the last one that counted is ignored.
    float CooldownDuration = 0.f;
    // Plays after the first, DelayBetweenRepeats apart; RepeatForever plays until stopped.
    int NumberOfRepeats = 0;
    bool RepeatForever = false;
    float DelayBetweenRepeats = 1.f;
    // When set, the effect plays once at each of these times (seconds after the initial delay,
    // in rising order) in place of the repeats; a list out of order is reported and cleared.
    std::vector<float> SequenceTimes;

    static void Reflect(auto& t) {
        t.Field("Active", &Feedback::Active);
        t.Field("Label", &Feedback::Label);
        t.Field("InitialDelay", &Feedback::InitialDelay);
        t.Field("CooldownDuration", &Feedback::CooldownDuration);
        t.Field("NumberOfRepeats", &Feedback::NumberOfRepeats);
        t.Field("RepeatForever", &Feedback::RepeatForever);
        t.Field("DelayBetweenRepeats", &Feedback::DelayBetweenRepeats);
        t.Field("SequenceTimes", &Feedback::SequenceTimes);
        t.Value("PlayCount", [](const Feedback& f) { return f.playCount(); });
    }

    void Awake() override { CheckTiming(); }
    void OnValidate() override { CheckTiming(); }

    // Called once by the player's Initialization with the player's object; the default remembers
    // it as the owner and then calls CustomInitialization.
    virtual void Initialization(engine::GameObject& owner);
    // Called by the player; when Active and not cooling down: RegularPlay at once when no timing
    // is set, otherwise PlayRoutine on this component.
    virtual void Play(engine::Vector3 position, float attenuation = 1.f);

protected:
    // Waits InitialDelay, then SequenceRoutine when SequenceTimes is set, EndlessPlay for
    // RepeatForever, RepeatedPlay for NumberOfRepeats, or else RegularPlay.
    virtual engine::Routine PlayRoutine(engine::Vector3 position, float attenuation);
    // One play: counted, then CustomPlayFeedback.
    virtual void RegularPlay(engine::Vector3 position, float attenuation);
    // RegularPlay, DelayBetweenRepeats apart (a frame apart for 0), until stopped.
    virtual engine::Routine EndlessPlay(engine::Vector3 position, float attenuation);
    // RegularPlay, then NumberOfRepeats more, DelayBetweenRepeats apart.
    virtual engine::Routine RepeatedPlay(engine::Vector3 position, float attenuation);
    // RegularPlay at each of SequenceTimes.
    virtual engine::Routine SequenceRoutine(engine::Vector3 position, float attenuation);

public:
    // Called by the player; when Active, ends the routines of Play (not those the effect itself
    // started) and calls CustomStopFeedback.
    virtual void Stop(engine::Vector3 position, float attenuation = 1.f);
    // Called by the player; when Active, forgets the cooldown and calls CustomReset.
    virtual void ResetFeedback();

    int playCount() const { return playCount_; }
    engine::GameObject* owner() const { return owner_.get(); }

protected:
    // After the owner is known; the default does nothing.
    virtual void CustomInitialization(engine::GameObject& /*owner*/) {}
    // The effect itself.
    virtual void CustomPlayFeedback(engine::Vector3 position, float attenuation) = 0;
    // Ends the effect early; the default does nothing.
    virtual void CustomStopFeedback(engine::Vector3 /*position*/, float /*attenuation*/) {}
    // Puts the effect back as it was before it played; the default does nothing.
    virtual void CustomReset() {}

    engine::Ref<engine::GameObject> owner_;

private:
    void CheckTiming();
    bool Timed() const { return InitialDelay > 0.f || NumberOfRepeats > 0 || RepeatForever || !SequenceTimes.empty(); }
    // Whether a Stop came since the stop count `sequence` was taken.
    bool StoppedSince(std::uint64_t sequence) const { return sequence != stopCount_; }

    std::uint64_t stopCount_ = 0;
    float lastPlayTime_ = 0.f;
    bool playedOnce_ = false;
    int playCount_ = 0;
};

}  // namespace framework
