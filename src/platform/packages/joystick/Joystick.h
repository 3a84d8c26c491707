#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vector2.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace joystick {

// An on-screen stick: a finger pressed on it and dragged moves the knob up to MaxRange pixels
// from the centre and gives the hero's movement, each axis -1..1 (up positive), to the input
// manager; a push shorter than the dead zone counts as none; letting go centres it. Keyboard
// and gamepad navigation pass it by.
class Joystick : public engine::Selectable {
public:
    // Editor fields.
    engine::Ref<engine::RectTransform> Knob;
    // Pixels from the centre at which the stick is fully pushed.
    float MaxRange = 24.f;
    // The fraction of MaxRange under which a push counts as none.
    float DeadZone = 0.15f;
    bool HorizontalAxisEnabled = true;
    bool VerticalAxisEnabled = true;

    Joystick() { DeclareNoFrameSteps(); }

    // Checks the range and dead zone (logged and replaced by the defaults when unusable) and
    // remembers where the knob rests.
    void Awake() override;
    // A disabled stick lets go.
    void OnDisable() override { Release(); }

    bool AcceptsNavigation() const override { return false; }
    void OnPointerPress(engine::Vector2 position) override { MoveTo(position); }
    void OnPointerDrag(engine::Vector2 position) override { MoveTo(position); }
    void OnPointerRelease(engine::Vector2) override { Release(); }

    engine::Vector2 Value() const { return value_; }

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Field("Knob", &Joystick::Knob);
        t.Field("MaxRange", &Joystick::MaxRange);
        t.Field("DeadZone", &Joystick::DeadZone);
        t.Field("HorizontalAxisEnabled", &Joystick::HorizontalAxisEnabled);
        t.Field("VerticalAxisEnabled", &Joystick::VerticalAxisEnabled);
        t.Value("Value", [](const Joystick& j) { return j.Value(); });
    }

private:
    void MoveTo(engine::Vector2 position);
    void Release();
    // Moves the knob by `offset` pixels from its rest and hands the value on.
    void Apply(engine::Vector2 offset, engine::Vector2 value);

    engine::Vector2 value_;
    engine::Vector2 knobRestMin_;
    engine::Vector2 knobRestMax_;
};

}  // namespace joystick
