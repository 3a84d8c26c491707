#pragma once

#include <cstdint>
#include <string>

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
class Feedback : public engine::Behaviour {
public:
    // An inactive feedback stays in its player's list but is skipped when it plays or stops.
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

    static void Reflect(auto& t) {
        t.Field("Active", &Feedback::Active);
        t.Field("Label", &Feedback::Label);
        t.Field("InitialDelay", &Feedback::InitialDelay);
        t.Field("CooldownDuration", &Feedback::CooldownDuration);
        t.Field("NumberOfRepeats", &Feedback::NumberOfRepeats);
        t.Field("RepeatForever", &Feedback::RepeatForever);
        t.Field("DelayBetweenRepeats", &Feedback::DelayBetweenRepeats);
        t.Value("PlayCount", [](const Feedback& f) { return f.playCount(); });
    }

    void Awake() override { CheckTiming(); }
    void OnValidate() override { CheckTiming(); }

    // Called once by the player's Initialization with the player's object; the default remembers
    // it as the owner and then calls CustomInitialization.
    virtual void Initialization(engine::GameObject& owner);
    // Called by the player; when Active and not cooling down, counts the play and calls
    // CustomPlayFeedback: at once, or after InitialDelay and with the repeats from a routine of
    // this component.
    void Play(engine::Vector3 position);
    // Called by the player; when Active, ends the routines of Play (not those the effect itself
    // started) and calls CustomStopFeedback.
    void Stop(engine::Vector3 position);

    int playCount() const { return playCount_; }
    engine::GameObject* owner() const { return owner_.get(); }

protected:
    // After the owner is known; the default does nothing.
    virtual void CustomInitialization() {}
    // The effect itself.
    virtual void CustomPlayFeedback(engine::Vector3 position) = 0;
    // Ends the effect early; the default does nothing.
    virtual void CustomStopFeedback(engine::Vector3 /*position*/) {}

    engine::Ref<engine::GameObject> owner_;

private:
    void CheckTiming();
    bool Timed() const { return InitialDelay > 0.f || NumberOfRepeats > 0 || RepeatForever; }
    void PlayOnce(engine::Vector3 position);
    engine::Routine PlaySequence(engine::Vector3 position);

    std::uint64_t stopCount_ = 0;
    float lastPlayTime_ = 0.f;
    bool playedOnce_ = false;
    int playCount_ = 0;
};

}  // namespace framework
