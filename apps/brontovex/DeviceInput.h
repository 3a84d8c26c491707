#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/engine/input/RawInput.h"

namespace brontovex {

// What the window's device events say is held, kept between frames. A key, gamepad button or
// finger that goes down and up again between two frames still reaches the next frame, once, as
// held: a quick tap is never lost.
class DeviceInput {
public:
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void ButtonDown(const std::string& button);
    void ButtonUp(const std::string& button);
    // At framebuffer pixel `at`; a finger already down moves there.
    void PointerDown(std::int64_t pointer, engine::Vector2 at);
    void PointerUp(std::int64_t pointer);
    // Every pointer, or every key, up without taps (the window lost the focus and sees no releases).
    void ReleasePointers();
    void ReleaseKeys();

    // What is held now and what was tapped since the last Take, which forgets those taps. Gamepad
    // axes are read from the devices by the caller.
    engine::RawInput Take();

private:
    std::set<std::string> keys_;
    std::set<std::string> tappedKeys_;
    std::set<std::string> buttons_;
    std::set<std::string> tappedButtons_;
    std::map<std::int64_t, engine::Vector2> pointers_;
    std::map<std::int64_t, engine::Vector2> tappedPointers_;
};

}  // namespace brontovex
