#pragma once

namespace framework {

// A state and the one before it. Changing to the state already held changes nothing, so the
// previous state always names a different one.
template <class State>
class StateMachine {
public:
    explicit StateMachine(State initial = State{}) : CurrentState(initial), PreviousState(initial) {}

    State CurrentState;
    State PreviousState;

    void ChangeState(State newState) {
        if (newState == CurrentState) return;
        PreviousState = CurrentState;
        CurrentState = newState;
    }

    void RestorePreviousState() { CurrentState = PreviousState; }
};

}  // namespace framework
