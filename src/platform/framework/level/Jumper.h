#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

class FeedbackPlayer;
class PlatformerController;

// A jump pad: a trigger area that launches the character inside it upwards, every frame it is
// there, with the speed that rises JumpPlatformBoost world units under its controller's gravity.
class Jumper : public engine::Behaviour {
public:
    // Editor fields.
    // The height of the launch, world units; a value that is negative or not finite launches
    // nothing and is reported.
    float JumpPlatformBoost = 3.f;
    // Played at each launch (may be empty).
    engine::Ref<FeedbackPlayer> ActivationFeedback;

    static void Reflect(auto& t) {
        t.Field("JumpPlatformBoost", &Jumper::JumpPlatformBoost);
        t.Field("ActivationFeedback", &Jumper::ActivationFeedback);
        t.Value("Controller", &Jumper::_controller);
    }

protected:
    // Keeps the PlatformerController of the entering body (empty when it has none).
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Clears the controller when the body that entered last leaves.
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // After every Update: launches the controller inside, if any.
    void LateUpdate() override;

    // The launch itself: the vertical speed for JumpPlatformBoost under the controller's gravity;
    // the jump ability (if any) may not cut it short and has no jump left; the feedback plays.
    void Launch(PlatformerController& controller);

    engine::Ref<PlatformerController> _controller;

private:
    engine::Ref<engine::GameObject> enteredLast_;
};

}  // namespace framework
