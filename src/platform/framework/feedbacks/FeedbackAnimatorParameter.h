#pragma once

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// Sets an animator parameter when played: a trigger, or a boolean (set to BoolValueOnPlay, and
// back to the opposite when stopped). A parameter the animator lacks is reported by the animator.
class FeedbackAnimatorParameter final : public Feedback {
public:
    enum class ParameterKinds { Trigger = 0, Bool = 1 };

    engine::Ref<engine::Animator> BoundAnimator;
    std::string ParameterName;
    ParameterKinds ParameterKind = ParameterKinds::Trigger;
    bool BoolValueOnPlay = true;

    FeedbackAnimatorParameter() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("BoundAnimator", &FeedbackAnimatorParameter::BoundAnimator);
        t.Field("ParameterName", &FeedbackAnimatorParameter::ParameterName);
        t.Field("ParameterKind", &FeedbackAnimatorParameter::ParameterKind);
        t.Field("BoolValueOnPlay", &FeedbackAnimatorParameter::BoolValueOnPlay);
    }

protected:
    // A missing animator is a level-data fault: the effect reports a null reference.
    void CustomPlayFeedback(engine::Vector3, float) override;
    void CustomStopFeedback(engine::Vector3, float) override;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::FeedbackAnimatorParameter::ParameterKinds> {
    using T = framework::FeedbackAnimatorParameter::ParameterKinds;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Trigger, "Trigger"}, {T::Bool, "Bool"}};
};
