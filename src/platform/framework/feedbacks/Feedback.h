#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace framework {

// One effect (a sound, a flash, a shake, a fade, ...) that a FeedbackPlayer plays together with
// the others of its list. A component on the player's object or one of its children.
class Feedback : public engine::Behaviour {
public:
    // An inactive feedback stays in its player's list but is skipped when it plays or stops.
    bool Active = true;
    // A designer's name for the effect.
    std::string Label;

    static void Reflect(auto& t) {
        t.Field("Active", &Feedback::Active);
        t.Field("Label", &Feedback::Label);
        t.Value("PlayCount", [](const Feedback& f) { return f.playCount(); });
    }

    // Called once by the player's Initialization with the player's object; the default remembers
    // it as the owner and then calls CustomInitialization.
    virtual void Initialization(engine::GameObject& owner);
    // Called by the player; when Active, counts the play and calls CustomPlayFeedback.
    void Play(engine::Vector3 position);
    // Called by the player; when Active, calls CustomStopFeedback.
    void Stop(engine::Vector3 position);

    int playCount() const { return playCount_; }
    engine::GameObject* owner() const { return _owner.get(); }

protected:
    // After the owner is known; the default does nothing.
    virtual void CustomInitialization() {}
    // The effect itself.
    virtual void CustomPlayFeedback(engine::Vector3 position) = 0;
    // Ends the effect early; the default does nothing.
    virtual void CustomStopFeedback(engine::Vector3 /*position*/) {}

    engine::Ref<engine::GameObject> _owner;

private:
    int playCount_ = 0;
};

}  // namespace framework
