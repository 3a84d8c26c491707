#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIText.h"

namespace brontovex {

// The screen after the final fight: how long this session has been played and how many of the
// game's stars have been found. Filled in each time it is shown.
class BrontovexWinScreen : public engine::Behaviour {
public:
    engine::Ref<engine::UIText> TimeText;
    engine::Ref<engine::UIText> StarsText;

    BrontovexWinScreen() { DeclareNoFrameSteps(); }

    static void Reflect(auto& t) {
        t.Field("TimeText", &BrontovexWinScreen::TimeText);
        t.Field("StarsText", &BrontovexWinScreen::StarsText);
    }

    void OnEnable() override;

    // "TIME 1:05:09" or "TIME 4:07" for a number of seconds.
    static std::string TimeLine(float seconds);
    // "STARS 5 OF 19".
    static std::string StarsLine(int found, int total);
};

}  // namespace brontovex
