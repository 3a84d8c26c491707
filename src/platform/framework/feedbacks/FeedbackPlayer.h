#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector3.h"

namespace framework {

class Feedback;

// Plays a list of single effects together: a hit's flash and sound, a death's explosion.
class FeedbackPlayer : public engine::Behaviour {
public:
    // The effects, in playing order; left empty, the Feedback components on this object and its
    // children (inactive ones included), in order.
    std::vector<engine::Ref<Feedback>> Feedbacks;

    FeedbackPlayer() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("Feedbacks", &FeedbackPlayer::Feedbacks);
        t.Value("PlayCount", [](const FeedbackPlayer& p) { return p.playCount(); });
        t.Method("PlayFeedbacks", static_cast<void (FeedbackPlayer::*)()>(&FeedbackPlayer::PlayFeedbacks));
        t.Method("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
        t.Method("ResetFeedbacks", &FeedbackPlayer::ResetFeedbacks);
    }

    // Before the first frame: Initialization.
    void Start() override { Initialization(); }
    // Gathers the effects and initializes each once with this object as owner. Playing before
    // the first frame initializes first.
    void Initialization();
    // Plays every effect, at this object's position or at `position`.
    void PlayFeedbacks();
    void PlayFeedbacks(engine::Vector3 position);
    // Stops every effect.
    void StopFeedbacks();
    // Puts every effect back as it was before it played.
    void ResetFeedbacks();

    int playCount() const { return playCount_; }
    bool initialized() const { return initialized_; }

private:
    std::vector<engine::Ref<Feedback>> effects_;
    bool initialized_ = false;
    int playCount_ = 0;
};

}  // namespace framework
