#include "flow/TouchControls.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/managers/InputManager.h"

namespace brontovex {

namespace {

template <class E>
std::optional<int> IndexOf(std::string_view name) {
    for (const auto& [value, text] : engine::EnumNames<E>::entries)
        if (text == name) return static_cast<int>(value);
    return std::nullopt;
}

// Any action held or axis pushed: the player uses keys or a gamepad (or fingers, with a pointer).
bool AnythingHeld(const engine::InputFrame& frame) {
    return frame.held != 0 || std::any_of(frame.axes.begin(), frame.axes.end(), [](float a) { return a != 0.f; });
}

}  // namespace

void TouchControlImage::Awake() {
    if (const std::optional<int> action = IndexOf<engine::InputAction>(Target)) {
        driven_ = Driven{false, *action, 1.f};
    } else if (Target.size() > 1 && (Target.back() == '-' || Target.back() == '+')) {
        if (const std::optional<int> axis = IndexOf<engine::InputAxis>(std::string_view(Target).substr(0, Target.size() - 1)))
            driven_ = Driven{true, *axis, Target.back() == '-' ? -1.f : 1.f};
    }
    if (!driven_)
        engine::Log::Error(gameObject().Path() + ": TouchControlImage.Target: '" + Target +
                           "' is neither an action nor an axis end (jump, run, pause, moveX-, moveX+, ...)");
}

bool TouchControlImage::Pressed() const {
    if (!driven_) return false;
    const engine::InputFrame& frame = engine::Input::current();
    if (!driven_->isAxis) return frame.IsHeld(static_cast<engine::InputAction>(driven_->index));
    return frame.Axis(static_cast<engine::InputAxis>(driven_->index)) * driven_->sign > 0.f;
}

void TouchControlImage::Update() {
    if (engine::UIImage* image = GetComponent<engine::UIImage>()) image->sprite = Pressed() ? PressedSprite : Sprite;
}

void TouchControlsSwitch::Start() { Show(EffectiveMode() == TouchControlsMode::On); }

void TouchControlsSwitch::Update() {
    if (EffectiveMode() != TouchControlsMode::Auto) {
        Show(EffectiveMode() == TouchControlsMode::On);
        return;
    }
    const engine::InputFrame& frame = engine::Input::current();
    if (frame.pointer) Show(true);
    else if (AnythingHeld(frame)) Show(false);
}

void TouchControlsSwitch::Show(bool shown) {
    framework::InputManager* input = framework::InputManager::Instance();
    if (!input || (shown == shown_ && input->MobileControls == shown)) return;
    shown_ = shown;
    input->SetMobileControls(shown);
}

}  // namespace brontovex
