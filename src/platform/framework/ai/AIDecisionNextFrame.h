#pragma once

#include "platform/framework/ai/AIDecision.h"

namespace framework {

// Always true: the brain goes on to the transition's true state, named in the graph or scene,
// at the first decision pass.
class AIDecisionNextFrame : public AIDecision {
public:
    static void Reflect(auto& t) { AIDecision::Reflect(t); }

    bool Decide() override { return true; }
};

}  // namespace framework
