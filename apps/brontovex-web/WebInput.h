#pragma once

#include <string_view>

#include "platform/engine/input/RawInput.h"

namespace brontovex {

// The page's input in one frame, as the page script writes it: one entry a line,
// "key NAME", "button NAME", "axis NAME VALUE" or "pointer X Y" (framebuffer pixels), with names
// as the desktop's devices give them. Lines of any other shape, and values that are not finite,
// are left out.
engine::RawInput ParseWebInput(std::string_view text);

}  // namespace brontovex
