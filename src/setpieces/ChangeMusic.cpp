/*
 * Replaces the base trigger's entry step: the inherited hasBeenTriggered here also blocks later
 * entries, until a caller clears it.
 */
#include "setpieces/ChangeMusic.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/sound/BackgroundMusic.h"

namespace brontovex {

void ChangeMusic::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasBeenTriggered) return;
    if (!layerMask.Contains(other.gameObject().layer())) return;
    // Latched before the music call, so the trigger is spent even if Deref fails.
    hasBeenTriggered = true;
    engine::Deref(framework::BackgroundMusic::Instance()).ChangeBackgroundMusic(clip);
}

}  // namespace brontovex
