/*
 * Shows and hides the HUD, touch controls and pause screen, treating an unset reference as nothing
 * to do. Awake records the alphas that SetMobileControlsActive later restores through ShowControl.
 * While enabled, the manager listens for GameEvent, and OnEvent turns pause events into SetPause
 * calls.
 */
#include "platform/framework/ui/GUIManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/managers/GameManager.h"

namespace framework {

void GUIManager::Awake() {
    Singleton::Awake();
    // Read before ShowControl first writes 0 to the alpha, which would otherwise be recorded as
    // the shown value.
    if (const engine::CanvasGroup* joystick = Joystick.get()) initialJoystickAlpha_ = joystick->alpha;
    if (const engine::CanvasGroup* buttons = Buttons.get()) initialButtonsAlpha_ = buttons->alpha;
}

void GUIManager::OnEnable() { EventBus::AddListener<GameEvent>(this); }

void GUIManager::OnDisable() { EventBus::RemoveListener<GameEvent>(this); }

void GUIManager::ShowControl(engine::CanvasGroup* control, bool shown, float alpha) {
    if (!control) return;
    if (shown) {
        control->gameObject().SetActive(true);
        control->alpha = alpha;
    } else {
        control->alpha = 0.f;
        control->gameObject().SetActive(false);
    }
}

void GUIManager::SetMobileControlsActive(bool state, InputManager::MovementControls movementControl) {
    // Both movement controls are hidden first, so a switch from Joystick to Arrows leaves just the
    // arrows, and another mode leaves neither.
    ShowControl(Joystick.get(), false, 0.f);
    ShowControl(Arrows.get(), false, 0.f);
    if (state) {
        if (movementControl == InputManager::MovementControls::Joystick) ShowControl(Joystick.get(), true, initialJoystickAlpha_);
        else if (movementControl == InputManager::MovementControls::Arrows) ShowControl(Arrows.get(), true, initialJoystickAlpha_);
    }
    ShowControl(Buttons.get(), state, initialButtonsAlpha_);
}

void GUIManager::SetPause(bool state) {
    if (engine::GameObject* screen = PauseScreen.get()) screen->SetActive(state);
}

void GUIManager::SetHUDActive(bool state) {
    if (engine::GameObject* hud = HUD.get()) hud->SetActive(state);
}

void GUIManager::OnEvent(const GameEvent& event) {
    if (event.EventType == GameEventTypes::Pause) {
        // HasInstance is asked first, so a scene without a GameManager ignores the pause.
        if (GameManager::HasInstance() && GameManager::Instance()->CurrentPauseMethod() == PauseMethods::PauseMenu) SetPause(true);
    } else if (event.EventType == GameEventTypes::UnPause) {
        // Hides the screen whatever the pause method was.
        SetPause(false);
    }
}

}  // namespace framework
