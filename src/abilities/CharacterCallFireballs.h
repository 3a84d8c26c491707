#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace brontovex {

class FireballSpawner;

// The boss's stomp: while in use, the "Stomping" animation plays and, once initialDelay has run
// out, the fireball spawner is switched on every frame (so a spawner switched off by anything
// else rains again the next frame). Only AIActionRainFireballs starts and stops it.
class CharacterCallFireballs : public framework::CharacterAbility {
public:
    static void Reflect(auto& t) {
        framework::CharacterAbility::Reflect(t);
        t.Field("attackAnimationParameterName", &CharacterCallFireballs::attackAnimationParameterName);
        t.Field("initialDelay", &CharacterCallFireballs::initialDelay, framework::InRange(0.f, framework::kMaxSeconds));
        t.Field("fireballSpawner", &CharacterCallFireballs::fireballSpawner);
        t.Value("AbilityInUse", &CharacterCallFireballs::abilityInUse);
        t.Value("initialDelayElapsed", &CharacterCallFireballs::initialDelayElapsed);
    }

    std::string HelpBoxText() override;
    // Registers the boolean parameter named attackAnimationParameterName.
    void InitializeAnimatorParameters() override;
    // While in use: the remaining delay drops by the frame time; once below 0, the spawner is
    // switched on (no spawner: a null-reference error).
    void ProcessAbility() override;
    // The registered parameter takes AbilityInUse.
    void UpdateAnimator() override;
    // In use, with the whole delay still to wait. No feedbacks.
    virtual void OnStartAbility();
    // Not in use, the spawner off (none: a null-reference error), the delay back to its whole.
    virtual void OnStopAbility();

    bool AbilityInUse() const { return abilityInUse; }
    void AbilityInUse(bool inUse) { abilityInUse = inUse; }

protected:
    int attackAnimationParameter = 0;

private:
    std::string attackAnimationParameterName = "Stomping";
    float initialDelay = 0.f;
    engine::Ref<FireballSpawner> fireballSpawner;
    bool abilityInUse = false;
    float initialDelayElapsed = 0.f;
};

}  // namespace brontovex
