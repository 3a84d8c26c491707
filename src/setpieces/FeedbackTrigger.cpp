/*
 * Plays a feedback player once when a suitable body enters, then stops it from a coroutine. Start
 * has to run before the first entry, since it fetches the player; hasPlayed turns away later
 * entries.
 */
#include "setpieces/FeedbackTrigger.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace brontovex {

void FeedbackTrigger::Start() { feedbacks = GetComponent<framework::FeedbackPlayer>(); }

void FeedbackTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    const int layer = other.gameObject().layer();
    if (layer != engine::Layers::NameToLayerOf("Enemies") && layer != engine::Layers::NameToLayerOf("Player")) return;
    if (hasPlayed) return;
    // Hiding comes before the player is looked up, so the sprite disappears even if that lookup
    // then fails. A missing sprite is only logged, and the feedback still plays.
    if (hideSprite) {
        if (engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>()) {
            sprite->set_enabled(false);
        } else {
            engine::Log::Error(name() +
                               ": hideSprite set to true, but no sprite rendered was attached to this object. Ensure a sprite "
                               "renderer is set as a component to use this functionality.");
        }
    }
    // A missing FeedbackPlayer is a level-data fault: the step fails with a null reference, and
    // the trigger stays armed.
    framework::FeedbackPlayer& player = engine::Deref(feedbacks.get());
    // Must come before the play: it puts effects in their starting state, as when
    // FeedbackFadeInEvent makes its sprite transparent.
    player.Initialization();
    player.PlayFeedbacks();
    hasPlayed = true;
    StartCoroutine(StopFeedbacksAfterDelay());
}

engine::Routine FeedbackTrigger::StopFeedbacksAfterDelay() {
    co_await engine::WaitForSeconds{kStopDelay};
    // The player may have been removed during the delay, so the reference is checked again.
    if (framework::FeedbackPlayer* player = feedbacks.get()) player->StopFeedbacks();
}

}  // namespace brontovex
