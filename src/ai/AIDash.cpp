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
    _characterHorizontalMovement->SetHorizontalMove(_direction.x);
    framework::CharacterRun* run = characterRun.get();
    if (!run) return;
    if (_direction.x != 0.f) run->RunStart();
    else if (std::abs(_direction.x) <= 8.f * std::numeric_limits<float>::min()) run->RunStop();
}

}  // namespace brontovex
