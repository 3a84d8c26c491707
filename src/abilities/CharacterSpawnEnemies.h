#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/framework/characters/CharacterAbility.h"
#include "platform/framework/characters/FieldRanges.h"

namespace brontovex {

class SupplementalEnemySpawner;

// The boss's roar: each start plays the "Roaring" animation and, initialDelay seconds later, a
// large wave of the supplemental enemy spawner. The delay and the wave are routines of this
// component: deactivating its object ends them; stopping the ability does not. Only
// AIActionSpawnEnemies starts and stops it.
class CharacterSpawnEnemies : public framework::CharacterAbility {
public:
    static void Reflect(auto& t) {
        framework::CharacterAbility::Reflect(t);
        t.Field("attackAnimationParameterName", &CharacterSpawnEnemies::attackAnimationParameterName);
        t.Field("initialDelay", &CharacterSpawnEnemies::initialDelay, framework::InRange(0.f, framework::kMaxSeconds));
        t.Field("enemySpawner", &CharacterSpawnEnemies::enemySpawner);
        t.Value("AbilityInUse", &CharacterSpawnEnemies::abilityInUse);
    }

    std::string HelpBoxText() override;
    // Registers the boolean parameter named attackAnimationParameterName.
    void InitializeAnimatorParameters() override;
    // The registered parameter takes AbilityInUse.
    void UpdateAnimator() override;
    // In use; the start feedbacks play; SpawnAfterDelay starts on this component.
    virtual void OnStartAbility();
    // Not in use; the start feedbacks stop and the stop feedbacks play. A wave on its way comes.
    virtual void OnStopAbility();

    bool AbilityInUse() const { return abilityInUse; }
    void AbilityInUse(bool inUse) { abilityInUse = inUse; }

protected:
    int attackAnimationParameter = 0;

private:
    // Waits initialDelay seconds (at least until the next frame), then starts the spawner's large
    // wave as a further routine of this component (no spawner: a null-reference error).
    engine::Routine SpawnAfterDelay();

    std::string attackAnimationParameterName = "Roaring";
    float initialDelay = 0.f;
    engine::Ref<SupplementalEnemySpawner> enemySpawner;
    bool abilityInUse = false;
};

}  // namespace brontovex
