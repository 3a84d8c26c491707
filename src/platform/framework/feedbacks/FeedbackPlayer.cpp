/*
 * Builds the effect list once and forwards play, stop and reset to it in list order. Each of the
 * three calls Initialization first, so effects know their owner even when used before Start.
 */
#include "platform/framework/feedbacks/FeedbackPlayer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/feedbacks/Feedback.h"

namespace framework {

void FeedbackPlayer::Initialization() {
    // Later calls return here, so a change to Feedbacks after the first one has no effect.
    if (initialized_) return;
    effects_.clear();
    if (Feedbacks.empty()) {
        for (Feedback* feedback : GetComponentsInChildren<Feedback>(true)) effects_.emplace_back(feedback);
    } else {
        effects_ = Feedbacks;
    }
    // References that are empty or whose effect is gone are skipped, here and in the loops below.
    for (const engine::Ref<Feedback>& ref : effects_)
        if (Feedback* feedback = ref.get()) feedback->Initialization(gameObject());
    initialized_ = true;
}

void FeedbackPlayer::PlayFeedbacks() { PlayFeedbacks(transform().position()); }

void FeedbackPlayer::PlayFeedbacks(engine::Vector3 position) {
    Initialization();
    // Counts calls, even when no effect ends up playing.
    ++playCount_;
    for (const engine::Ref<Feedback>& ref : effects_)
        if (Feedback* feedback = ref.get()) feedback->Play(position);
}

void FeedbackPlayer::StopFeedbacks() {
    Initialization();
    const engine::Vector3 position = transform().position();
    for (const engine::Ref<Feedback>& ref : effects_)
        if (Feedback* feedback = ref.get()) feedback->Stop(position);
}

void FeedbackPlayer::ResetFeedbacks() {
    Initialization();
    for (const engine::Ref<Feedback>& ref : effects_)
        if (Feedback* feedback = ref.get()) feedback->ResetFeedback();
}

}  // namespace framework
