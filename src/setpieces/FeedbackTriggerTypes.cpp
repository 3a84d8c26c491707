/*
 * Registers the feedback trigger and the fade-in effect under their scene data names.
 */
#include "setpieces/FeedbackTriggerTypes.h"

#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "setpieces/FeedbackFadeInEvent.h"
#include "setpieces/FeedbackTrigger.h"

namespace brontovex {

void RegisterFeedbackTriggerTypes(engine::ComponentRegistry& registry) {
    registry.Add<FeedbackTrigger>("FeedbackTrigger");
    // The second string names the C++ base class, framework::Feedback, without its namespace; keep
    // the two in step.
    registry.Add<FeedbackFadeInEvent>("FeedbackFadeInEvent", "Feedback");
}

}  // namespace brontovex
