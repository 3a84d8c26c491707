/*
 * Lets a shield take one hit in place of the hero's health, with the shield object and
 * hasOvershield switched together.
 */
#include "abilities/BrannocHealth.h"

namespace brontovex {

void BrannocHealth::TurnOnOvershield() {
    overshield->SetActive(true);
    hasOvershield = true;
}

void BrannocHealth::TurnOffOvershield() {
    overshield->SetActive(false);
    hasOvershield = false;
}

void BrannocHealth::Damage(int damage, engine::GameObject* instigator, float flickerDuration, float invincibilityDuration) {
    InitializeOnce();
    if (RefuseDamage(damage)) return;
    const int previousHealth = CurrentHealth;
    // The shield takes a hit of whatever size: from health 3, damage 5 leaves 3 with it and -2
    // without.
    if (hasOvershield) TurnOffOvershield();
    else CurrentHealth -= damage;
    ApplyDamageConsequences(damage, instigator, flickerDuration, invincibilityDuration, previousHealth);
}

}  // namespace brontovex
