#pragma once

#include "platform/engine/input/InputFrame.h"

namespace engine {

// What components read: the actions and axes of the frame being run, and which actions went down
// or up since the frame before. The owner of the frame loop sets each frame's input before the
// tick (the game from its devices or a replay, scenarios step by step) and calls EndFrame after
// it.
class Input {
public:
    static bool GetButton(InputAction action) { return current_.IsHeld(action); }
    static bool GetButtonDown(InputAction action) { return current_.IsHeld(action) && !previous_.IsHeld(action); }
    static bool GetButtonUp(InputAction action) { return !current_.IsHeld(action) && previous_.IsHeld(action); }
    static float GetAxis(InputAxis axis) { return current_.Axis(axis); }

    static const InputFrame& current() { return current_; }
    static void SetFrame(const InputFrame& frame) { current_ = frame; }
    static void Press(InputAction action) { current_.SetHeld(action, true); }
    static void Release(InputAction action) { current_.SetHeld(action, false); }
    static void SetAxis(InputAxis axis, float value) { current_.SetAxis(axis, value); }
    // This frame's input becomes the one the next frame's edges are measured from.
    static void EndFrame() { previous_ = current_; }
    // Nothing held, no edges: for a new run.
    static void Reset() { current_ = previous_ = {}; }

private:
    static inline InputFrame current_;
    static inline InputFrame previous_;
};

}  // namespace engine
