/*
 * Raises the damage event on the bus and describes it as JSON for the bus's tap.
 */
#include "platform/framework/events/DamageTakenEvent.h"

#include "platform/engine/scene/FieldCodec.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/EventBus.h"

namespace framework {

nlohmann::json DamageTakenEvent::Describe() const {
    // Checked before gameObject() is called, as a hit may concern no character; the path helper is
    // then given null.
    const Character* character = AffectedCharacter.get();
    return {{"character", engine::ObjectPathJson(character ? &character->gameObject() : nullptr)},
            {"instigator", engine::ObjectPathJson(Instigator.get())},
            {"currentHealth", engine::FloatJson(CurrentHealth)},
            {"damageCaused", engine::FloatJson(DamageCaused)},
            {"previousHealth", engine::FloatJson(PreviousHealth)}};
}

// The three health figures are neighbouring floats, so swapped arguments would still compile: the
// order is health after, damage, health before. Listeners have run by the time this returns.
void DamageTakenEvent::Trigger(Character* affectedCharacter, engine::GameObject* instigator, float currentHealth, float damageCaused,
                               float previousHealth) {
    DamageTakenEvent event;
    event.AffectedCharacter = affectedCharacter;
    event.Instigator = instigator;
    event.CurrentHealth = currentHealth;
    event.DamageCaused = damageCaused;
    event.PreviousHealth = previousHealth;
    EventBus::Trigger(event);
}

}  // namespace framework
