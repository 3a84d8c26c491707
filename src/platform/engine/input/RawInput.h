#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/core/Vector2.h"

namespace engine {

// The state of the devices in one frame, by device names: keys as the window system names them
// ("Left", "A", "Space", "Left Shift"), gamepad buttons and axes by their mapping names ("a",
// "start", "dpleft"; "leftx", -1..1 with y growing downwards), and where each finger touches and
// the mouse's left button is held, in framebuffer pixels from the top-left corner. The first
// pointer is the primary one, which presses the user interface.
struct RawInput {
    std::set<std::string> keys;
    std::set<std::string> buttons;
    std::map<std::string, float> axes;
    std::vector<Vector2> pointers;
};

}  // namespace engine
