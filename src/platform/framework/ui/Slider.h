#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/framework/ui/BoundCalls.h"
#include "platform/framework/ui/BoundCallsCodec.h"

namespace framework {

// A value between minValue and maxValue that the player sets by dragging along the slider, or by
// navigating left and right while it is selected (one step each). Each change makes the
// OnValueChanged calls with the new value added as their last argument. The fill, when set, is
// stretched from the left edge to the value; the handle, when set, is moved to it.
class Slider : public engine::Selectable {
public:
    // Editor fields.
    float minValue = 0.f;
    float maxValue = 1.f;
    float value = 0.f;
    // Navigation moves the value by this fraction of the range.
    float step = 0.1f;
    bool interactable = true;
    ValueBoundCalls OnValueChanged;
    engine::Ref<engine::RectTransform> fillRect;
    engine::Ref<engine::RectTransform> handleRect;

    Slider() { DeclareNoFrameSteps(); }

    // Checks the range and puts the value, fill and handle in place without calls.
    void Awake() override;

    // Sets the value, clamped to the range; a value that is not a finite number is refused (logged
    // as an error, nothing changes). A changed value makes the OnValueChanged calls.
    void SetValue(float newValue);
    // The value as a fraction of the range, 0..1.
    float NormalizedValue() const;

    bool IsInteractable() const override { return interactable; }
    bool OnMove(engine::MoveDirection direction) override;
    void OnPointerPress(engine::Vector2 position) override { SetFromPointer(position); }
    void OnPointerDrag(engine::Vector2 position) override { SetFromPointer(position); }

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Field("minValue", &Slider::minValue);
        t.Field("maxValue", &Slider::maxValue);
        t.Field("value", &Slider::value);
        t.Field("step", &Slider::step);
        t.Field("interactable", &Slider::interactable);
        t.Field("OnValueChanged", &Slider::OnValueChanged);
        t.Field("fillRect", &Slider::fillRect);
        t.Field("handleRect", &Slider::handleRect);
        t.Method("SetValue", &Slider::SetValue);
    }

private:
    void SetFromPointer(engine::Vector2 position);
    void UpdateVisuals();
};

}  // namespace framework
