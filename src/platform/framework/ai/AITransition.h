#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIDecision.h"

namespace framework {

// A way out of a brain state: on each decision pass the decision is asked, and the brain goes to
// TrueState on a true answer, to FalseState on a false one; an empty name means "stay".
struct AITransition {
    engine::Ref<AIDecision> Decision;
    std::string TrueState;
    std::string FalseState;

    static void Reflect(auto& t) {
        t.Field("Decision", &AITransition::Decision);
        t.Field("TrueState", &AITransition::TrueState);
        t.Field("FalseState", &AITransition::FalseState);
    }
};

}  // namespace framework
