/*
 * Turns pointer positions into a knob offset and a movement value. Press and drag measure from the
 * centre of the stick's own rectangle and limit the offset to MaxRange; release and disabling use
 * zeros. Both ways end in Apply, which places the knob relative to the rest offsets stored by
 * Awake, so successive drags do not add up.
 */
#include "platform/packages/joystick/Joystick.h"

#include <cmath>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/managers/InputManager.h"

namespace joystick {

void Joystick::Awake() {
    if (!std::isfinite(MaxRange) || MaxRange <= 0.f) {
        engine::Log::Error(gameObject().Path() + ": Joystick MaxRange " + std::to_string(MaxRange) + " must be above 0; using 24");
        MaxRange = 24.f;
    }
    if (!std::isfinite(DeadZone) || DeadZone < 0.f || DeadZone >= 1.f) {
        engine::Log::Error(gameObject().Path() + ": Joystick DeadZone " + std::to_string(DeadZone) + " must be in 0..1; using 0.15");
        DeadZone = 0.15f;
    }
    if (const engine::RectTransform* knob = Knob.get()) {
        knobRestMin_ = knob->offsetMin;
        knobRestMax_ = knob->offsetMax;
    }
}

void Joystick::MoveTo(engine::Vector2 position) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Vector2 screen = events ? events->screenSize : engine::Vector2{480.f, 270.f};
    engine::Vector2 offset = position - engine::RectTransform::ScreenRectOf(gameObject(), screen).Center();
    // A disabled axis is dropped before the distance is measured, so movement along it uses up
    // none of the range.
    if (!HorizontalAxisEnabled) offset.x = 0.f;
    if (!VerticalAxisEnabled) offset.y = 0.f;
    const float distance = offset.Magnitude();
    if (!std::isfinite(distance)) return Release();
    // Scales both axes alike to keep the direction: with MaxRange 24, (30, 40) has length 50 and
    // becomes (14.4, 19.2).
    if (distance > MaxRange) offset = offset * (MaxRange / distance);
    // Only the value is zeroed in the dead zone, under 3.6 pixels by default; the knob still
    // follows the finger.
    const bool inDeadZone = distance < DeadZone * MaxRange;
    // Screen y grows downwards; the hero's up is positive.
    Apply(offset, inDeadZone ? engine::Vector2{} : engine::Vector2{offset.x / MaxRange, -offset.y / MaxRange});
}

void Joystick::Release() { Apply({}, {}); }

void Joystick::Apply(engine::Vector2 offset, engine::Vector2 value) {
    value_ = value;
    if (engine::RectTransform* knob = Knob.get()) {
        knob->offsetMin = knobRestMin_ + offset;
        knob->offsetMax = knobRestMax_ + offset;
    }
    if (framework::InputManager* input = framework::InputManager::Instance()) input->SetOnScreenMovement(value_);
}

}  // namespace joystick
