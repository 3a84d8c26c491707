#pragma once

#include "platform/engine/ui/CancelHandler.h"
#include "platform/framework/ui/BoundCalls.h"
#include "platform/framework/ui/BoundCallsCodec.h"

namespace framework {

// Makes its calls when the player cancels (Escape, the gamepad's back button) while the selection
// lies on or below this object: the root of a screen closes it this way.
class CancelCalls : public engine::CancelHandler {
public:
    BoundCalls Cancelled;

    CancelCalls() { DeclareNoFrameSteps(); }

    void OnCancel() override { Cancelled.Invoke(); }

    static void Reflect(auto& t) { t.Field("Cancelled", &CancelCalls::Cancelled); }
};

}  // namespace framework
