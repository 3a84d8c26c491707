#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

// Shows or hides an object when played (a hit flash, a shield bubble), and the reverse when
// stopped.
class FeedbackSetActive final : public Feedback {
public:
    engine::Ref<engine::GameObject> TargetObject;
    bool StateOnPlay = true;

    FeedbackSetActive() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        Feedback::Reflect(t);
        t.Field("TargetObject", &FeedbackSetActive::TargetObject);
        t.Field("StateOnPlay", &FeedbackSetActive::StateOnPlay);
    }

protected:
    // A missing target is a level-data fault: the effect reports a null reference.
    void CustomPlayFeedback(engine::Vector3, float) override { TargetObject->SetActive(StateOnPlay); }
    void CustomStopFeedback(engine::Vector3, float) override { TargetObject->SetActive(!StateOnPlay); }
};

}  // namespace framework
