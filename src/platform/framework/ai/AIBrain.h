#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIStateList.h"
#include "platform/framework/characters/FieldRanges.h"

namespace framework {

// The mind of an AI character: named states, each with actions performed at ActionsFrequency and
// transitions whose decisions are asked at DecisionFrequency. The first state is the one the
// brain starts in (and returns to on ResetBrain).
//
// Entering a state calls OnEnterState of each of its actions in list order, then of each
// transition's decision; leaving one calls OnExitState in the same order. A disabled brain, an
// inactive object or BrainActive false makes no calls at all.
class AIBrain : public engine::Behaviour {
public:
    // Editor fields.
    AIStateList States;
    // Whether the brain thinks at all.
    bool BrainActive = true;
    // Whether Start enters the first state (ResetBrain).
    bool ResetBrainOnStart = true;
    // Whether each enable after the first enters the first state again (a pooled enemy handed
    // out anew).
    bool ResetBrainOnEnable = false;
    // Seconds between action passes, and between decision passes; 0: every frame.
    float ActionsFrequency = 0.f;
    float DecisionFrequency = 0.f;
    // The object the AI pursues (may be empty); actions read its position.
    engine::Ref<engine::GameObject> Target;
    // The object the AI moves; empty: this brain's own object (set so in Awake).
    engine::Ref<engine::GameObject> Owner;

    // State.
    float TimeInThisState = 0.f;

    static void Reflect(auto& t) {
        t.Field("States", &AIBrain::States);
        t.Field("BrainActive", &AIBrain::BrainActive);
        t.Field("ResetBrainOnStart", &AIBrain::ResetBrainOnStart);
        t.Field("ResetBrainOnEnable", &AIBrain::ResetBrainOnEnable);
        t.Field("ActionsFrequency", &AIBrain::ActionsFrequency, InRange(0.f, kMaxSeconds));
        t.Field("DecisionFrequency", &AIBrain::DecisionFrequency, InRange(0.f, kMaxSeconds));
        t.Field("Target", &AIBrain::Target);
        t.Field("Owner", &AIBrain::Owner);
        t.Value("CurrentState", [](const AIBrain& b) { return b.CurrentStateName(); });
        t.Value("TimeInThisState", &AIBrain::TimeInThisState);
        t.Method("TransitionToState", &AIBrain::TransitionToState);
        t.Method("ResetBrain", &AIBrain::ResetBrain);
    }

    void Awake() override;
    void OnEnable() override;
    // With ResetBrainOnStart, enters the first state.
    void Start() override;
    // Counts the time in the state, then runs an action pass and a decision pass when theirs
    // are due. A decision pass stops at the first transition that changes the state.
    void Update() override;
    // Only while every action and decision of its state may (Component::MaySleep): a brain
    // whose state moves its character (a patrol) or counts time keeps thinking, so the character
    // is where it would have been when the view comes near. Never with pass clocks (a frequency
    // above 0), whose passes would fall due at other frames after a sleep.
    bool MaySleep() const override;

    // Leaves the current state and enters `newStateName`; the state already current is left
    // alone. An unknown name throws engine::EngineError and changes nothing.
    void TransitionToState(const std::string& newStateName);
    // Leaves the current state (if any), enters the first state and restarts the pass clocks.
    void ResetBrain();

    // The current state, or nullptr before the first one is entered (or with no states).
    const AIState* CurrentState() const;
    std::string CurrentStateName() const;

private:
    void EnterState(int index);
    void ExitCurrentState();
    void PerformActions();
    void EvaluateDecisions();

    int current_ = -1;
    float lastActionsUpdate_ = 0.f;
    float lastDecisionsUpdate_ = 0.f;
    bool enabledOnce_ = false;
};

}  // namespace framework
