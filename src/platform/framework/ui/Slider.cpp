/*
 * Keeps a number within a range and draws it as the anchors of a fill and a handle. Navigation and
 * pointer input both compute a target value and pass it to SetValue, which clamps it, redraws and
 * then makes the bound calls. Awake repairs the loaded fields first, since the later steps rely on
 * an ordered, finite range.
 */
#include "platform/framework/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/EventSystem.h"

namespace framework {

void Slider::Awake() {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue) || maxValue < minValue) {
        engine::Log::Error(gameObject().Path() + ": slider range " + std::to_string(minValue) + ".." + std::to_string(maxValue) +
                           " is not a range; using 0..1");
        minValue = 0.f;
        maxValue = 1.f;
    }
    // Clamped after the range repair because std::clamp requires minimum <= maximum.
    value = std::isfinite(value) ? std::clamp(value, minValue, maxValue) : minValue;
    UpdateVisuals();
}

void Slider::SetValue(float newValue) {
    if (!std::isfinite(newValue)) {
        engine::Log::Error(gameObject().Path() + ": slider value is not a number; kept at " + std::to_string(value));
        return;
    }
    newValue = std::clamp(newValue, minValue, maxValue);
    // An unchanged value makes no calls, so a bound call that sets the same value again ends here.
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    OnValueChanged.Invoke(value);
}

// A range with equal ends is allowed and gives 0, avoiding a division by zero.
float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.f; }

bool Slider::OnMove(engine::MoveDirection direction) {
    if (direction != engine::MoveDirection::Left && direction != engine::MoveDirection::Right) return false;
    // With range 0..10 and step 0.1 a move is 1; from 9.5 to the right, 10.5 is clamped to 10. The
    // move counts as handled even at an end.
    const float delta = (std::isfinite(step) ? std::abs(step) : 0.1f) * (maxValue - minValue);
    SetValue(value + (direction == engine::MoveDirection::Left ? -delta : delta));
    return true;
}

void Slider::SetFromPointer(engine::Vector2 position) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Vector2 screen = events ? events->screenSize : engine::Vector2{480.f, 270.f};
    const engine::UIRect rect = engine::RectTransform::ScreenRectOf(gameObject(), screen);
    // Written as a negation so that a NaN width is turned away along with zero and negative ones.
    if (!(rect.width > 0.f)) return;
    const float fraction = std::clamp((position.x - rect.x) / rect.width, 0.f, 1.f);
    SetValue(minValue + fraction * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    if (engine::RectTransform* fill = fillRect.get()) fill->anchorMax.x = fraction;
    if (engine::RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace framework
