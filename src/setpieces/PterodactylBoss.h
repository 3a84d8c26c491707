#pragma once

#include "platform/engine/core/Component.h"

namespace brontovex {

// Marks the pterodactyl boss's body, for the triggers that only it may set.
class PterodactylBoss : public engine::Behaviour {
public:
    PterodactylBoss() { DeclareNoFrameSteps(); }
};

}  // namespace brontovex
