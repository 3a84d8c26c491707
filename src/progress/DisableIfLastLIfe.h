#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/UIText.h"
#include "platform/framework/ui/TouchButton.h"

namespace brontovex {

// On a button that costs a life: with one life or fewer left, the button starts disabled and its
// caption faded. The object must carry a TouchButton.
class DisableIfLastLIfe : public engine::Behaviour {
public:
    DisableIfLastLIfe() { DeclareNoFrameSteps(); }

    // Before the first frame.
    void Start() override;
    // A screen opened again (the retry screen after a later death) looks at the lives again, so
    // the button is never offered with the last life.
    void OnEnable() override;

    static void Reflect(auto& t) { t.Field("textToAlphaReduce", &DisableIfLastLIfe::textToAlphaReduce); }

private:
    void DisableOnLastLife();

    // May be empty.
    engine::Ref<engine::UIText> textToAlphaReduce;
    bool started_ = false;
};

}  // namespace brontovex
