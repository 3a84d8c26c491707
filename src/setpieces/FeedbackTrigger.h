#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

namespace framework {
class FeedbackPlayer;
}

namespace brontovex {

// Scenery that reacts once: the first time a body on the "Player" or "Enemies" layer enters its
// trigger area it plays the FeedbackPlayer of its object (optionally hiding its own sprite) and
// stops that player 1.5 seconds of game time later. A respawn does not re-arm it.
class FeedbackTrigger : public engine::Behaviour {
public:
    static constexpr float kStopDelay = 1.5f;

    static void Reflect(auto& t) {
        t.Field("hideSprite", &FeedbackTrigger::hideSprite);
        t.Value("hasPlayed", &FeedbackTrigger::hasPlayed);
    }

    FeedbackTrigger() { DeclareNoFrameSteps(); }

protected:
    // Takes the FeedbackPlayer of its own object.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine StopFeedbacksAfterDelay();

    // If true, the sprite renderer attached to this object will be hidden. (Useful if simulating
    // pressing a button, for instance)
    bool hideSprite = false;
    engine::Ref<framework::FeedbackPlayer> feedbacks;
    bool hasPlayed = false;
};

}  // namespace brontovex
