#pragma once

#include <memory>
#include <ostream>

#include "DesignerTools.h"
#include "DeviceInput.h"
#include "FixedStepClock.h"
#include "PlaySession.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/input/InputBindings.h"

namespace brontovex {

// The game in the page: stepped at 60 Hz from the browser's animation frames, by the page's
// keyboard, touches and gamepads through the desktop's bindings; its frame goes to the canvas and
// its sound to Web Audio (the page script, brontovex-web.js, does the browser's side of each).
class WebGame {
public:
    explicit WebGame(std::ostream& err);

    // One animation frame `seconds` after the last: the steps due, then the picture.
    void Frame(double seconds);
    PlaySession& session() { return *session_; }

private:
    engine::InputBindings bindings_;
    std::unique_ptr<PlaySession> session_;
    DesignerTools tools_;
    engine::AudioOutput sound_;
    FixedStepClock clock_;
    DeviceInput devices_;
    bool presented_ = false;
};

}  // namespace brontovex
