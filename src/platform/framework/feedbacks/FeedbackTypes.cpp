/*
 * Enters the player, the effect base and the concrete effects in the component registry under
 * their class names. An effect in this folder is registered here only if it has both its include
 * and its own line below.
 */
#include "platform/framework/feedbacks/FeedbackTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/feedbacks/Feedback.h"
#include "platform/framework/feedbacks/FeedbackAnimatorParameter.h"
#include "platform/framework/feedbacks/FeedbackCameraShake.h"
#include "platform/framework/feedbacks/FeedbackOverlayFade.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/feedbacks/FeedbackSetActive.h"
#include "platform/framework/feedbacks/FeedbackSound.h"
#include "platform/framework/feedbacks/FeedbackSpriteFade.h"
#include "platform/framework/feedbacks/FeedbackSpriteFlicker.h"

namespace framework {

void RegisterFeedbackTypes(engine::ComponentRegistry& registry) {
    registry.Add<FeedbackPlayer>("FeedbackPlayer");
    // Feedback is abstract, so it can't be created itself; the effects below give its name as
    // their second argument.
    registry.Add<Feedback>("Feedback");
    registry.Add<FeedbackSetActive>("FeedbackSetActive", "Feedback");
    registry.Add<FeedbackCameraShake>("FeedbackCameraShake", "Feedback");
    registry.Add<FeedbackAnimatorParameter>("FeedbackAnimatorParameter", "Feedback");
    registry.Add<FeedbackSpriteFlicker>("FeedbackSpriteFlicker", "Feedback");
    registry.Add<FeedbackSound>("FeedbackSound", "Feedback");
    // Both fades derive from FeedbackAlphaFade, which has no entry here, so they name Feedback
    // instead.
    registry.Add<FeedbackSpriteFade>("FeedbackSpriteFade", "Feedback");
    registry.Add<FeedbackOverlayFade>("FeedbackOverlayFade", "Feedback");
}

}  // namespace framework
