/*
 * Drives a button through idle, pressed and disabled. State changes go through SetState, which
 * also recolours the object, and a press that began is paired with one release call, whether it
 * ends by lifting, disabling or deactivation.
 */
#include "platform/framework/ui/TouchButton.h"

#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/sound/SoundManager.h"

namespace framework {

void TouchButton::OnEnable() { ResetButton(); }

void TouchButton::OnDisable() {
    // The state stays Pressed here; OnEnable resets it when the button returns.
    if (currentState_ == ButtonStates::Pressed) ButtonReleased.Invoke();
}

void TouchButton::Initialization() { ResetButton(); }

void TouchButton::OnPointerDown() {
    if (currentState_ != ButtonStates::Idle) return;
    // Set before the calls run, so they see the pressed state and a nested press is ignored.
    SetState(ButtonStates::Pressed);
    if (!PressedSound.empty())
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(PressedSound);
    ButtonPressed.Invoke();
}

void TouchButton::OnPointerUp() {
    if (currentState_ != ButtonStates::Pressed) return;
    SetState(ButtonStates::Idle);
    ButtonReleased.Invoke();
}

void TouchButton::Press() {
    OnPointerDown();
    OnPointerUp();
}

void TouchButton::DisableButton() {
    Interactable = false;
    // Read before SetState overwrites it, otherwise the release calls would be lost.
    const bool wasPressed = currentState_ == ButtonStates::Pressed;
    SetState(ButtonStates::Disabled);
    if (wasPressed) ButtonReleased.Invoke();
}

void TouchButton::EnableButton() {
    Interactable = true;
    // Only a disabled button goes idle, so enabling one that is held does not cut its press short.
    if (currentState_ == ButtonStates::Disabled) SetState(ButtonStates::Idle);
}

void TouchButton::ResetButton() { SetState(Interactable ? ButtonStates::Idle : ButtonStates::Disabled); }

void TouchButton::SetState(ButtonStates state) {
    currentState_ = state;
    const engine::Color& color = state == ButtonStates::Idle ? IdleColor : state == ButtonStates::Pressed ? PressedColor : DisabledColor;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    if (auto* image = GetComponent<engine::UIImage>()) image->color = color;
}

}  // namespace framework
