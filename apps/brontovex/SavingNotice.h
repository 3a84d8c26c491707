#pragma once

#include <string>

#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/Image.h"

namespace brontovex {

// The player's line at the foot of the frame while this run saves nothing (SavingState): a
// title and the reason, on a dark strip, over whatever the game drew.
class SavingNotice {
public:
    // Draws the notice when `notice` is not empty ("Progress will not be saved: <reason>").
    static void Draw(engine::Image& frame, const engine::BitmapFont& font, const std::string& notice);
};

}  // namespace brontovex
