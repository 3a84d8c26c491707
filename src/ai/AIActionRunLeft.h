#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/framework/ai/AIAction.h"

namespace framework {
class Character;
class CharacterHorizontalMovement;
class CharacterRun;
}  // namespace framework

namespace brontovex {

// Runs the character to the left at its running speed for as long as the state lasts.
class AIActionRunLeft : public framework::AIAction {
public:
    static void Reflect(auto& t) { AIAction::Reflect(t); }

    // Binds the run ability, the character and the horizontal movement of this object.
    void Initialization() override;
    // A null-reference error without a character; nothing for a dead or frozen one; otherwise
    // starts running unless already Running, and gives the input -1.
    void PerformAction() override;
    // The base entry step, then RunStart.
    void OnEnterState() override;
    // The base exit step, then RunStop and no horizontal input.
    void OnExitState() override;

protected:
    engine::Ref<framework::CharacterRun> characterRun;
    engine::Ref<framework::Character> character;
    engine::Ref<framework::CharacterHorizontalMovement> characterHorizontalMovement;
};

}  // namespace brontovex
