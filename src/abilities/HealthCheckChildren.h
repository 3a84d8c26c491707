#pragma once

#include "platform/framework/health/Health.h"

namespace brontovex {

// A health whose hit flicker also works when the sprite sits on a child object.
class HealthCheckChildren : public framework::Health {
public:
    static void Reflect(auto& t) { Health::Reflect(t); }

    // The base initialization; then, without a renderer on this object, the first sprite
    // renderer of an active child becomes the flicker renderer (and its colour, recorded next
    // by the start step, the initial colour).
    void Initialization() override;
};

}  // namespace brontovex
