#include "platform/framework/feedbacks/Feedback.h"

#include "platform/engine/core/GameObject.h"

namespace framework {

void Feedback::Initialization(engine::GameObject& owner) {
    _owner = owner;
    CustomInitialization();
}

void Feedback::Play(engine::Vector3 position) {
    if (!Active) return;
    ++playCount_;
    CustomPlayFeedback(position);
}

void Feedback::Stop(engine::Vector3 position) {
    if (Active) CustomStopFeedback(position);
}

}  // namespace framework
