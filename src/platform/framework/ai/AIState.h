#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"
#include "platform/framework/ai/AITransition.h"

namespace framework {

// A named state of a brain: the actions performed while it is current, in list order, and the
// transitions that lead out of it, asked in list order.
struct AIState {
    std::string StateName;
    std::vector<engine::Ref<AIAction>> Actions;
    std::vector<AITransition> Transitions;

    static void Reflect(auto& t) {
        t.Field("StateName", &AIState::StateName);
        t.Field("Actions", &AIState::Actions);
        t.Field("Transitions", &AIState::Transitions);
    }
};

}  // namespace framework
