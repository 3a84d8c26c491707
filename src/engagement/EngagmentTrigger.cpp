/*
 * Turns the player's entry into a trigger area into the start of an arena fight. The fight's own
 * status is what makes this happen once, as the trigger keeps no state besides its reference.
 */
#include "engagement/EngagmentTrigger.h"

#include "engagement/EnemyEngagement.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"

namespace brontovex {

void EngagmentTrigger::Start() {
    if (!enemyEngagement)
        engine::Log::Error(name() + " attempting to use an EngagementTrigger without and EnemyEngagement script. Nothing will happen");
}

void EngagmentTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    EnemyEngagement* engagement = enemyEngagement.get();
    // StartEnemyEngagement leaves the status at Running and the end of the fight sets Stopped, so
    // a later entry is turned away here.
    if (!engagement || engagement->currentStatus != EnemyEngagement::EngagementStatus::NotStarted) return;
    const auto* character = other.gameObject().GetComponent<framework::Character>();
    if (!character || character->CharacterType != framework::Character::CharacterTypes::Player) return;
    engine::Log::Info("[EnemyEngagement.OnTriggerEnter2D] starting enemy engagement: " + engagement->name());
    engagement->StartEnemyEngagement();
}

}  // namespace brontovex
