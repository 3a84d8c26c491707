/*
 * Turns a trigger contact into a single pick: the entering collider is checked, the item is marked
 * as picked, then come the feedbacks, the item's own effect and the hiding.
 */
#include "platform/framework/pickups/PickableItem.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace framework {

void PickableItem::OnTriggerEnter2D(engine::Collider2D& collider) {
    if (!CheckIfPickable(collider)) return;
    // Set before the feedbacks and Pick, so a further contact during them is refused. The test is
    // in CheckIfPickable, and picked_ is private: an override that doesn't call the default gives
    // up this protection.
    picked_ = true;
    if (FeedbackPlayer* feedback = PickedFeedback.get()) feedback->PlayFeedbacks(transform().position());
    Pick();
    if (DisableRendererOnPick)
        if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->set_enabled(false);
    if (DisableColliderOnPick)
        for (engine::Collider2D* own : GetComponents<engine::Collider2D>()) own->set_enabled(false);
    if (DisableObjectOnPick) gameObject().SetActive(false);
}

bool PickableItem::CheckIfPickable(engine::Collider2D& collider) const {
    if (picked_) return false;
    const Character* character = collider.gameObject().GetComponent<Character>();
    // The collider may sit on a child of the character's object, so the direct parent is tried
    // too, but nothing higher.
    if (!character)
        if (const engine::GameObject* parent = collider.gameObject().parent()) character = parent->GetComponent<Character>();
    return character && character->CharacterType == Character::CharacterTypes::Player;
}

}  // namespace framework
