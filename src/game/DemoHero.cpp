/*
 * Drives a hero straight from the input: each frame the movement axis and the run button give the
 * controller a horizontal speed, a jump is added on the ground, and the sprite and animator
 * follow. The controller is required; the other two are optional.
 */
#include "game/DemoHero.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/framework/characters/PlatformerController.h"

namespace brontovex {

using engine::Input;
using engine::InputAction;

void DemoHero::Update() {
    auto* controller = GetComponent<framework::PlatformerController>();
    if (!controller) return;
    const float move = Input::GetAxis(engine::InputAxis::MoveX);
    const float speed = move * (Input::GetButton(InputAction::Run) ? runSpeed : walkSpeed);
    controller->SetHorizontalForce(speed);
    if (controller->State.IsGrounded && Input::GetButtonDown(InputAction::Jump)) controller->SetVerticalForce(jumpSpeed);
    // With no movement the sprite keeps the side it last faced.
    if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && move != 0.f) renderer->flipX = move < 0.f;
    if (auto* animator = GetComponent<engine::Animator>()) {
        // The animator gets the size of the speed without direction, as flipX shows the side.
        if (animator->HasParameter("Speed", engine::AnimatorControllerParameterType::Float)) animator->SetFloat("Speed", std::abs(speed));
        if (animator->HasParameter("Airborne", engine::AnimatorControllerParameterType::Bool))
            animator->SetBool("Airborne", !controller->State.IsGrounded);
    }
}

}  // namespace brontovex
