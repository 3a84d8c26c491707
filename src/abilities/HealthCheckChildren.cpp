/*
 * Keeps a renderer already bound by the base set-up and searches the children only when none is.
 */
#include "abilities/HealthCheckChildren.h"

#include "platform/engine/core/GameObject.h"

namespace brontovex {

void HealthCheckChildren::Initialization() {
    Health::Initialization();
    if (!renderer_) renderer_ = GetComponentInChildren<engine::SpriteRenderer>();
}

}  // namespace brontovex
