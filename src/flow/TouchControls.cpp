/*
 * Swaps each control's picture by the current input frame, and decides when the on-screen controls
 * show, passing changes on to the input manager.
 */
#include "flow/TouchControls.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/managers/InputManager.h"

namespace brontovex {

namespace {

// Any action held or axis pushed: the player uses keys or a gamepad (or fingers, with a pointer).
bool AnythingHeld(const engine::InputFrame& frame) {
    return frame.held != 0 || std::any_of(frame.axes.begin(), frame.axes.end(), [](float a) { return a != 0.f; });
}

}  // namespace

void TouchControlImage::Awake() {
    // Resolved once here; Pressed then only tests the result, and stays false for an unknown
    // Target.
    driven_ = engine::InputBindings::DigitalTarget(Target);
    if (!driven_)
        engine::Log::Error(gameObject().Path() + ": TouchControlImage.Target: '" + Target +
                           "' is neither an action nor an axis end (jump, run, pause, moveX-, moveX+, ...)");
}

bool TouchControlImage::Pressed() const { return driven_ && driven_->HeldIn(engine::Input::current()); }

void TouchControlImage::Update() {
    if (engine::UIImage* image = GetComponent<engine::UIImage>()) image->sprite = Pressed() ? PressedSprite : Sprite;
}

void TouchControlsSwitch::Start() { Show(EffectiveMode() == TouchControlsMode::On); }

void TouchControlsSwitch::Update() {
    // A forced mode is applied again every frame, so a player setting changed during the level
    // takes effect.
    if (EffectiveMode() != TouchControlsMode::Auto) {
        Show(EffectiveMode() == TouchControlsMode::On);
        return;
    }
    const engine::InputFrame& frame = engine::Input::current();
    // The pointer is tested first because a touch on a control may also hold an action. A frame
    // with neither changes nothing, so the controls stay as they were.
    if (frame.pointer) Show(true);
    else if (AnythingHeld(frame)) Show(false);
}

void TouchControlsSwitch::Show(bool shown) {
    framework::InputManager* input = framework::InputManager::Instance();
    // The manager's own flag is compared as well, so a change made elsewhere is noticed. Without a
    // manager shown_ is left alone, and a forced mode tries again next frame.
    if (!input || (shown == shown_ && input->MobileControls == shown)) return;
    shown_ = shown;
    input->SetMobileControls(shown);
}

}  // namespace brontovex
