#pragma once

#include <string>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/scene/FieldChecks.h"
#include "platform/framework/characters/CharacterAbility.h"

namespace brontovex {

// A pose the character holds while a brain state lasts (the boss's preparing pose): an animator
// flag, and optionally a collision box of its own. Only AIActionForceAbility starts and stops it.
class CharacterForceAbility : public framework::CharacterAbility {
public:
    static void Reflect(auto& t) {
        framework::CharacterAbility::Reflect(t);
        t.Field("abilityAnimationParameter", &CharacterForceAbility::abilityAnimationParameter);
        t.Field("resizeCollider", &CharacterForceAbility::resizeCollider);
        t.Field("colliderSizeWhileInUse", &CharacterForceAbility::colliderSizeWhileInUse, engine::PositiveUpTo(engine::kMaxSize));
        t.Value("AbilityInUse", &CharacterForceAbility::abilityInUse);
    }

    std::string HelpBoxText() override;
    // The animator's boolean named abilityAnimationParameter takes AbilityInUse, by name, every
    // frame: an animator without it says so itself.
    void UpdateAnimator() override;

    // In use; the start feedbacks play; with resizeCollider, the box takes colliderSizeWhileInUse
    // (its bottom edge kept; no controller: a null-reference error).
    void StartAbility();
    // Not in use; the start feedbacks stop, the stop feedbacks play; with resizeCollider, the box
    // gets its initial size and offset back.
    void StopAbility();

    bool AbilityInUse() const { return abilityInUse; }

private:
    std::string abilityAnimationParameter;
    bool resizeCollider = false;
    engine::Vector2 colliderSizeWhileInUse{0.f, 0.f};
    bool abilityInUse = false;
};

}  // namespace brontovex
