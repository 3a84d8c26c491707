#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/framework/ui/BoundCalls.h"
#include "platform/framework/ui/BoundCallsCodec.h"

namespace framework {

// An on-screen button pressed by touch. Idle until a press begins, pressed until it ends, or
// disabled: a disabled button ignores presses and shows its disabled look (on the object's
// SpriteRenderer or UIImage, when it has one) until it is enabled again. On a Canvas it is a
// Selectable: a pointer press goes to OnPointerDown/OnPointerUp, a submit while it is selected is
// a whole Press, and navigation skips it while it is disabled.
//
// Derived buttons replace the virtual steps below; each says when it is called and what the
// default does.
class TouchButton : public engine::Selectable {
public:
    enum class ButtonStates { Idle = 0, Pressed = 1, Disabled = 2 };

    // Editor fields.
    // False: the button starts disabled.
    bool Interactable = true;
    // The calls a press makes, when it begins.
    BoundCalls ButtonPressed;
    // The calls made when a press ends: the touch is lifted, or the button is disabled or
    // deactivated while pressed (so a held on-screen arrow never sticks).
    BoundCalls ButtonReleased;
    engine::Color IdleColor = engine::Color::white();
    engine::Color PressedColor{0.8f, 0.8f, 0.8f, 1.f};
    engine::Color DisabledColor{1.f, 1.f, 1.f, 0.4f};
    // Played through the sound manager, when there is one, as a press begins; may be empty.
    engine::AudioClip PressedSound;

    TouchButton() { DeclareNoFrameSteps(); }

    // When the button is created: Initialization.
    void Awake() override { Initialization(); }
    // Each time the button is enabled. The default resets it: idle, or disabled when it is not
    // interactable (a press cut short by the disabling is forgotten).
    void OnEnable() override;
    // A press under way ends with its release calls.
    void OnDisable() override;

    // Called by Awake. The default puts the button in its idle or disabled state as
    // Interactable says.
    virtual void Initialization();

    // A touch begins on the button: an interactable button becomes pressed and makes its calls.
    void OnPointerDown();
    // The touch ends: a pressed button is idle again and makes its release calls.
    void OnPointerUp();
    // A whole tap: OnPointerDown then OnPointerUp.
    void Press();

    void DisableButton();
    void EnableButton();

    ButtonStates CurrentState() const { return currentState_; }

    bool IsInteractable() const override { return currentState_ != ButtonStates::Disabled; }
    void OnSubmit() override { Press(); }
    void OnPointerPress(engine::Vector2) override { OnPointerDown(); }
    void OnPointerRelease(engine::Vector2) override { OnPointerUp(); }

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Field("Interactable", &TouchButton::Interactable);
        t.Field("ButtonPressed", &TouchButton::ButtonPressed);
        t.Field("ButtonReleased", &TouchButton::ButtonReleased);
        t.Field("IdleColor", &TouchButton::IdleColor);
        t.Field("PressedColor", &TouchButton::PressedColor);
        t.Field("DisabledColor", &TouchButton::DisabledColor);
        t.Field("PressedSound", &TouchButton::PressedSound);
        t.Value("CurrentState", [](const TouchButton& b) { return b.CurrentState(); });
        t.Method("OnPointerDown", &TouchButton::OnPointerDown);
        t.Method("OnPointerUp", &TouchButton::OnPointerUp);
        t.Method("Press", &TouchButton::Press);
        t.Method("DisableButton", &TouchButton::DisableButton);
        t.Method("EnableButton", &TouchButton::EnableButton);
    }

protected:
    // Idle or disabled as Interactable says.
    void ResetButton();
    void SetState(ButtonStates state);

private:
    ButtonStates currentState_ = ButtonStates::Idle;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::TouchButton::ButtonStates> {
    using S = framework::TouchButton::ButtonStates;
    static constexpr std::pair<S, std::string_view> entries[] = {{S::Idle, "Idle"}, {S::Pressed, "Pressed"}, {S::Disabled, "Disabled"}};
};
