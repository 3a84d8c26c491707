#pragma once

#include <string_view>

#include "DeviceInput.h"
#include "platform/engine/input/RawInput.h"

namespace brontovex {

// Device input written as text, one entry a line, for a front end that is not the desktop's
// window (the web page). Events, in the order they happened since the last read:
// "key down NAME", "key up NAME", "pointer down ID X Y" (a finger or the mouse at framebuffer
// pixel X, Y; one already down moves there), "pointer up ID", and "release" (everything let go,
// without taps: the page lost the focus and sees no releases). The gamepads' state now:
// "button NAME" and "axis NAME VALUE". Names are the desktop devices' names. Lines of any other
// shape, and numbers that are not finite, are left out.
//
// The events go into `devices`, which keeps quick taps as the desktop does; the result is what
// `devices` holds now, with the gamepads' state.
engine::RawInput ReadDeviceEventText(std::string_view text, DeviceInput& devices);

}  // namespace brontovex
