#pragma once

#include "platform/framework/ai/AIAction.h"

namespace framework {

// Waits: a state whose only purpose is its transitions.
class AIActionDoNothing : public AIAction {
public:
    static void Reflect(auto& t) { AIAction::Reflect(t); }

    void PerformAction() override {}
    // Doing nothing far away is the same as not being asked.
    bool MaySleep() const override { return true; }
};

}  // namespace framework
