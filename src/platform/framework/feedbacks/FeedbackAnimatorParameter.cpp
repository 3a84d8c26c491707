/*
 * Turns a play into one trigger or boolean write on the bound animator.
 */
#include "platform/framework/feedbacks/FeedbackAnimatorParameter.h"

namespace framework {

void FeedbackAnimatorParameter::CustomPlayFeedback(engine::Vector3, float) {
    engine::Animator& animator = *BoundAnimator;
    if (ParameterKind == ParameterKinds::Trigger) animator.SetTrigger(ParameterName);
    else animator.SetBool(ParameterName, BoolValueOnPlay);
}

void FeedbackAnimatorParameter::CustomStopFeedback(engine::Vector3, float) {
    // With BoolValueOnPlay true a stop writes false, whatever the value was before the play.
    if (ParameterKind == ParameterKinds::Bool) (*BoundAnimator).SetBool(ParameterName, !BoolValueOnPlay);
}

}  // namespace framework
