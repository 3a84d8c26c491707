#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/ui/TouchButton.h"

namespace brontovex {

// Sets up the start screen's continue button from the saved progress: dimmed and disabled
// before the first level is beaten, replaced by a button to the level selection once the game
// is beaten, left as it is in between.
class ContinueButton : public engine::Behaviour {
public:
    ContinueButton() { DeclareNoFrameSteps(); }

    // Before the first frame, when the progress manager has read the save file.
    void Start() override;

    static void Reflect(auto& t) {
        t.Field("continueButton", &ContinueButton::continueButton);
        t.Field("continueText", &ContinueButton::continueText);
        t.Field("continueObject", &ContinueButton::continueObject);
        t.Field("levelSelectObject", &ContinueButton::levelSelectObject);
    }

private:
    engine::Ref<framework::TouchButton> continueButton;
    engine::Ref<engine::UIText> continueText;
    engine::Ref<engine::GameObject> continueObject;
    engine::Ref<engine::GameObject> levelSelectObject;
};

}  // namespace brontovex
