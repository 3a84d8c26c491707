#pragma once

#include "platform/framework/ai/AIAction.h"

namespace brontovex {

// On entering its state, releases the character from the left edge of the level bounds (it is
// no longer held or harmed there) and makes it idle. Nothing is restored afterwards.
class AIActionStopChasing : public framework::AIAction {
public:
    static void Reflect(auto& t) { AIAction::Reflect(t); }

    void PerformAction() override {}
    // The left bound behaviour of this object's CharacterLevelBounds becomes Nothing, then the
    // character's movement state Idle (a null-reference error for either one missing).
    void OnEnterState() override;
};

}  // namespace brontovex
