#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// Level data's mark on an object that must keep running however far the camera is: a boss, a
// spawner whose countdown runs, an arena. The active region never puts it, or anything below
// it, to sleep.
class StayAwake final : public Component {
public:
    StayAwake() { DeclareNoFrameSteps(); }

    static void Reflect(auto& /*t*/) {}
};

}  // namespace engine
