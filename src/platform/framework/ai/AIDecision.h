#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace framework {

class AIBrain;

// A question a brain asks while a state lasts (is the target close? has the time run out?), a
// component on the brain's object; the answer picks the true or the false state of the
// transition it belongs to. Each overridable step below says when it is called and what the
// default does.
class AIDecision : public engine::Behaviour {
public:
    // Shown in the brain's state lists; graph nodes fill it.
    std::string Label;

    static void Reflect(auto& t) {
        t.Field("Label", &AIDecision::Label);
        t.Value("DecisionInProgress", &AIDecision::DecisionInProgress);
    }

    // Called on each decision pass of the brain while a state with a transition on this decision
    // is current (a frame in which more than the brain's DecisionFrequency seconds have passed
    // since the previous pass). No default.
    virtual bool Decide() = 0;
    // Before the first frame: finds the AIBrain on this object, then calls Initialization. A
    // brain entering its first state before then runs this step first, once.
    void Start() override { InitializeOnce(); }
    // Called by the start step once the brain is bound; the default does nothing.
    virtual void Initialization() {}
    // Called by the brain when a state with a transition on this decision becomes current,
    // after the OnEnterState of the state's actions; the default sets DecisionInProgress.
    virtual void OnEnterState() { DecisionInProgress = true; }
    // Called by the brain when it leaves such a state, after the OnExitState of its actions;
    // the default clears DecisionInProgress.
    virtual void OnExitState() { DecisionInProgress = false; }

    // The start step, unless it already ran.
    void InitializeOnce();
    bool decisionInProgress() const { return DecisionInProgress; }
    AIBrain* brain() const;

protected:
    engine::Ref<AIBrain> _brain;
    bool DecisionInProgress = false;

private:
    bool initialized_ = false;
};

}  // namespace framework
