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

    static void Reflect(auto& t) { t.Field("textToAlphaReduce", &DisableIfLastLIfe::textToAlphaReduce); }

private:
    // May be empty.
    engine::Ref<engine::UIText> textToAlphaReduce;
};

}  // namespace brontovex
