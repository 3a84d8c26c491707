/*
 * Feeds the walker's direction into the horizontal movement each frame and matches the run ability
 * to it.
 */
#include "ai/AIDash.h"

#include <cmath>
#include <limits>

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/CharacterHorizontalMovement.h"
#include "platform/framework/characters/CharacterRun.h"

namespace brontovex {

void AIDash::Start() {
    Initialization();
    characterRun = GetComponent<framework::CharacterRun>();
}

void AIDash::Update() {
    if (CannotMove()) return;
    characterHorizontalMovement_->SetHorizontalMove(direction_.x);
    framework::CharacterRun* run = characterRun.get();
    // The run ability is optional: the input is already given above, so without a CharacterRun the
    // body still moves.
    if (!run) return;
    if (direction_.x != 0.f) run->RunStart();
    else if (std::abs(direction_.x) <= 8.f * std::numeric_limits<float>::min()) run->RunStop();
}

}  // namespace brontovex
