#pragma once

#include "platform/framework/characters/CharacterAbility.h"

namespace framework {

// The player's controls for a character: each frame it hands the game's input to the abilities on
// the character's object through their public calls — the horizontal movement to
// CharacterHorizontalMovement, run held to CharacterRun (stopped when run goes up), jump going
// down to CharacterJump (with the vertical movement, so down + jump drops through a one-way
// platform). The movement is the InputManager's PrimaryMovement, so the on-screen controls move
// the hero too; in a scene without an input manager, the move axes. Abilities that are missing
// are left out. Only a Player character reads input.
class CharacterInput : public CharacterAbility {
public:
    static void Reflect(auto& t) { CharacterAbility::Reflect(t); }

    // Moving and running, before the abilities' passes.
    void EarlyProcessAbility() override;
    // The jump, after the abilities' passes: the movement pass still sees the ground under the
    // character this frame and would end a jump started before it.
    void LateProcessAbility() override;
};

}  // namespace framework
