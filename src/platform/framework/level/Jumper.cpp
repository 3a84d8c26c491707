/*
 * Launches the controller held by the trigger area, once per LateUpdate for as long as it is held.
 * The enter and exit callbacks maintain the held controller and the object it came from; Launch
 * turns the wanted height into a vertical speed.
 */
#include "platform/framework/level/Jumper.h"

#include <cmath>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/framework/characters/CharacterJump.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"

namespace framework {

void Jumper::OnTriggerEnter2D(engine::Collider2D& other) {
    enteredLast_ = &other.gameObject();
    _controller = other.GetComponent<PlatformerController>();
}

void Jumper::OnTriggerExit2D(engine::Collider2D& other) {
    // If A enters, then B, and A leaves, B remains the held one; without this test A's exit would
    // stop B's launches.
    if (enteredLast_.get() != &other.gameObject()) return;
    enteredLast_ = nullptr;
    _controller = nullptr;
}

void Jumper::LateUpdate() {
    if (PlatformerController* controller = _controller.get()) Launch(*controller);
}

void Jumper::Launch(PlatformerController& controller) {
    // Speed squared for a rise of h under gravity g is -2gh: a boost of 3 with gravity -30 gives
    // 180, a speed of about 13.4. A negative result has no real root and is refused below.
    const float squared = JumpPlatformBoost * -2.f * controller.Gravity;
    if (!std::isfinite(squared) || squared < 0.f) {
        engine::Log::Error(name() + ": Jumper cannot launch with JumpPlatformBoost " + std::to_string(JumpPlatformBoost) +
                           " under gravity " + std::to_string(controller.Gravity) +
                           "; both must be finite, the boost >= 0 and gravity <= 0");
        return;
    }
    controller.SetVerticalForce(std::sqrt(squared));
    if (CharacterJump* jump = controller.GetComponent<CharacterJump>()) {
        jump->CanJumpStop = false;
        jump->SetNumberOfJumpsLeft(0);
    }
    if (FeedbackPlayer* feedback = ActivationFeedback.get()) feedback->PlayFeedbacks();
}

}  // namespace framework
