#pragma once

#include "setpieces/SimpleTrigger.h"

namespace brontovex {

// The latch that only the pterodactyl boss sets, whatever its layer; layerMask is not used.
class SimplePterodactylTrigger : public SimpleTrigger {
public:
    static void Reflect(auto& t) { SimpleTrigger::Reflect(t); }

protected:
    // Sets the latch when the entering object itself carries a PterodactylBoss.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace brontovex
