/*
 * Runs a state machine over States, with current_ as the index of the current state and -1 for
 * none. Update drives an action pass and then a decision pass; a decision's answer can name the
 * next state, which TransitionToState enters after leaving the old one. ResetBrain, called from
 * Start, from a repeated enable or by other code, goes back to index 0. Until a state has been
 * entered, Update returns at once.
 */
#include "platform/framework/ai/AIBrain.h"

#include <limits>

#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Time.h"

namespace framework {

void AIBrain::Awake() {
    if (!Owner) Owner = &gameObject();
}

void AIBrain::OnEnable() {
    // The first enable never resets, whatever ResetBrainOnEnable says; that first entry is left to
    // Start.
    if (enabledOnce_ && ResetBrainOnEnable) ResetBrain();
    enabledOnce_ = true;
}

void AIBrain::Start() {
    if (ResetBrainOnStart) ResetBrain();
}

const AIState* AIBrain::CurrentState() const { return current_ < 0 ? nullptr : &States.states[static_cast<std::size_t>(current_)]; }

std::string AIBrain::CurrentStateName() const {
    const AIState* state = CurrentState();
    return state ? state->StateName : std::string{};
}

void AIBrain::Update() {
    if (!BrainActive || current_ < 0) return;
    const float now = engine::Time::time();
    TimeInThisState += engine::Time::deltaTime();
    // The comparison is strict and the clock restarts at now: with a frequency of 0.5 and a last
    // pass at 2.0, a frame at 2.5 is not due, one at 2.6 is, and the next must come after 3.1.
    if (now - lastActionsUpdate_ > ActionsFrequency) {
        lastActionsUpdate_ = now;
        PerformActions();
    }
    if (now - lastDecisionsUpdate_ > DecisionFrequency) {
        lastDecisionsUpdate_ = now;
        // Reads current_ afresh, so if an action has just changed the state, the new state's
        // transitions are the ones asked.
        EvaluateDecisions();
    }
}

bool AIBrain::MaySleep() const {
    if (ActionsFrequency > 0.f || DecisionFrequency > 0.f) return false;
    const AIState* state = CurrentState();
    if (!state) return true;
    for (const engine::Ref<AIAction>& ref : state->Actions)
        if (const AIAction* action = ref.get(); action && !action->MaySleep()) return false;
    for (const AITransition& transition : state->Transitions)
        if (const AIDecision* decision = transition.Decision.get(); decision && !decision->MaySleep()) return false;
    return true;
}

void AIBrain::PerformActions() {
    for (const engine::Ref<AIAction>& ref : States.states[static_cast<std::size_t>(current_)].Actions)
        if (AIAction* action = ref.get()) action->PerformAction();
}

void AIBrain::EvaluateDecisions() {
    const int evaluated = current_;
    for (const AITransition& transition : States.states[static_cast<std::size_t>(evaluated)].Transitions) {
        AIDecision* decision = transition.Decision.get();
        if (!decision) continue;
        const std::string& next = decision->Decide() ? transition.TrueState : transition.FalseState;
        // Naming the current state changes nothing, so the next transition is still asked.
        if (!next.empty()) TransitionToState(next);
        // The decisions of a state that was left are not asked any more.
        if (current_ != evaluated) return;
    }
}

void AIBrain::TransitionToState(const std::string& newStateName) {
    const int index = States.IndexOf(newStateName);
    // Must come before ExitCurrentState, or a wrong name would leave the brain with no state.
    if (index < 0) throw engine::EngineError(name() + " has no AI state '" + newStateName + "'");
    if (index == current_) return;
    ExitCurrentState();
    EnterState(index);
}

// Unlike TransitionToState, this leaves and enters index 0 again even when it is already current,
// so its exit and entry steps run and its time restarts.
void AIBrain::ResetBrain() {
    ExitCurrentState();
    // Both passes are due at the first update after a reset.
    lastActionsUpdate_ = lastDecisionsUpdate_ = -std::numeric_limits<float>::infinity();
    if (!States.states.empty()) EnterState(0);
}

void AIBrain::EnterState(int index) {
    // Set before the entry steps, so an action that asks the brain during OnEnterState sees the
    // new state and a time of 0.
    current_ = index;
    TimeInThisState = 0.f;
    const AIState& state = States.states[static_cast<std::size_t>(index)];
    for (const engine::Ref<AIAction>& ref : state.Actions)
        if (AIAction* action = ref.get()) {
            // OnEnterState may use what Initialization looks up, so binding comes first.
            action->InitializeOnce();
            action->OnEnterState();
        }
    for (const AITransition& transition : state.Transitions)
        if (AIDecision* decision = transition.Decision.get()) {
            decision->InitializeOnce();
            decision->OnEnterState();
        }
}

void AIBrain::ExitCurrentState() {
    if (current_ < 0) return;
    const AIState& state = States.states[static_cast<std::size_t>(current_)];
    for (const engine::Ref<AIAction>& ref : state.Actions)
        if (AIAction* action = ref.get()) action->OnExitState();
    for (const AITransition& transition : state.Transitions)
        if (AIDecision* decision = transition.Decision.get()) decision->OnExitState();
    // Only once every exit has run: an exit that throws leaves the brain in the state it was in.
    current_ = -1;
}

}  // namespace framework
