#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/framework/core/Singleton.h"
#include "platform/framework/events/EventBus.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/managers/InputManager.h"

namespace framework {

// The level's screen furniture: the heads-up display, the on-screen controls (a joystick or
// arrow buttons for moving, and the action buttons) and the pause screen, shown on a Pause asked
// for with the pause menu and hidden on UnPause. One instance per scene.
//
// Derived managers replace the virtual steps below; each says when it is called and what the
// default does.
class GUIManager : public Singleton<GUIManager>, public EventListener<GameEvent> {
public:
    // Editor fields (each may be empty).
    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::GameObject> PauseScreen;
    engine::Ref<engine::CanvasGroup> Joystick;
    engine::Ref<engine::CanvasGroup> Arrows;
    engine::Ref<engine::CanvasGroup> Buttons;

    GUIManager() = default;

    // When the manager is created: registers the instance and records the initial alphas of
    // Joystick and Buttons (1 for one that is not set), the alphas the controls are shown at.
    void Awake() override;
    // Each time it is enabled: starts listening for GameEvent.
    void OnEnable() override;
    // Each time it is disabled: stops listening.
    void OnDisable() override;

    // Called by the input manager. The default hides Joystick and Arrows, then with state on
    // shows the one of that mode at the initial joystick alpha, and shows (state on) or hides
    // Buttons.
    virtual void SetMobileControlsActive(bool state, InputManager::MovementControls movementControl);
    // Shows or hides the pause screen.
    virtual void SetPause(bool state);
    virtual void SetHUDActive(bool state);
    // Pause with the pause menu: the pause screen; UnPause: hidden. Other types: nothing.
    void OnEvent(const GameEvent& event) override;

    float InitialJoystickAlpha() const { return initialJoystickAlpha_; }
    float InitialButtonsAlpha() const { return initialButtonsAlpha_; }

    static void Reflect(auto& t) {
        t.Field("HUD", &GUIManager::HUD);
        t.Field("PauseScreen", &GUIManager::PauseScreen);
        t.Field("Joystick", &GUIManager::Joystick);
        t.Field("Arrows", &GUIManager::Arrows);
        t.Field("Buttons", &GUIManager::Buttons);
        t.Method("SetPause", &GUIManager::SetPause);
        t.Method("SetHUDActive", &GUIManager::SetHUDActive);
    }

protected:
    // Alpha 0 and the object hidden, or the object shown at that alpha.
    static void ShowControl(engine::CanvasGroup* control, bool shown, float alpha);

    float initialJoystickAlpha_ = 1.f;
    float initialButtonsAlpha_ = 1.f;
};

}  // namespace framework
