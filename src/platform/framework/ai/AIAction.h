#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace framework {

class AIBrain;

// One thing a brain does while a state lasts (walk, fly, shoot, ...), a component on the brain's
// object. The brain calls it; it has no per-frame step of its own. Each overridable step below
// says when it is called and what the default does.
class AIAction : public engine::Behaviour {
public:
    // Shown in the brain's state lists; graph nodes fill it.
    std::string Label;

    static void Reflect(auto& t) {
        t.Field("Label", &AIAction::Label);
        t.Value("ActionInProgress", &AIAction::ActionInProgress);
    }

    // Called on each action pass of the brain while a state that lists this action is current
    // (a frame in which more than the brain's ActionsFrequency seconds have passed since the
    // previous pass). No default.
    virtual void PerformAction() = 0;
    // Before the first frame: finds the AIBrain on this object, then calls Initialization. A
    // brain entering its first state before then runs this step first, once.
    void Start() override { InitializeOnce(); }
    // Called by the start step once the brain is bound; the default does nothing. Actions look
    // up the abilities they drive here.
    virtual void Initialization() {}
    // Called by the brain when a state that lists this action becomes current, before any
    // PerformAction of that visit; the default sets ActionInProgress.
    virtual void OnEnterState() { ActionInProgress = true; }
    // Called by the brain when it leaves a state that lists this action; the default clears
    // ActionInProgress.
    virtual void OnExitState() { ActionInProgress = false; }

    // The start step, unless it already ran.
    void InitializeOnce();
    bool actionInProgress() const { return ActionInProgress; }
    AIBrain* brain() const;

protected:
    engine::Ref<AIBrain> _brain;
    bool ActionInProgress = false;

private:
    bool initialized_ = false;
};

}  // namespace framework
