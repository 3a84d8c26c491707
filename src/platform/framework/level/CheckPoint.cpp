/*
 * Turns a player's arrival into a request to the level manager, which decides the current
 * checkpoint, and on respawn puts the player back before telling the assigned respawnables.
 */
#include "platform/framework/level/CheckPoint.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/Respawnable.h"

namespace framework {

void CheckPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    const Character* character = other.GetComponent<Character>();
    if (!character || character->CharacterType != Character::CharacterTypes::Player) return;
    LevelManager* levelManager = LevelManager::Instance();
    // Walking into the checkpoint that is already current stops here, so its feedback does not
    // play again.
    if (!levelManager || levelManager->CurrentCheckPoint.get() == this) return;
    levelManager->SetCurrentCheckpoint(this);
    // The level manager may have refused the change, so the result is read back before playing.
    if (FeedbackPlayer* feedbacks = ReachedFeedbacks.get(); feedbacks && levelManager->CurrentCheckPoint.get() == this)
        feedbacks->PlayFeedbacks();
}

void CheckPoint::SpawnPlayer(Character& player) {
    player.RespawnAt(transform().position());
    // A respawnable may assign more objects while it respawns; those wait for the next respawn.
    const std::vector<engine::Ref<engine::Component>> assigned = assigned_;
    // A reference that yields null casts to null and is skipped.
    for (const engine::Ref<engine::Component>& ref : assigned)
        if (auto* respawnable = dynamic_cast<Respawnable*>(ref.get())) respawnable->OnPlayerRespawn(*this, player);
}

void CheckPoint::AssignObjectToCheckPoint(engine::Component& respawnable) {
    // Duplicates are kept: a component assigned twice is called twice per respawn.
    if (dynamic_cast<Respawnable*>(&respawnable)) assigned_.emplace_back(respawnable);
}

}  // namespace framework
