#include "abilities/HealthCheckChildren.h"

#include "platform/engine/core/GameObject.h"

namespace brontovex {

void HealthCheckChildren::Initialization() {
    Health::Initialization();
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>();
}

}  // namespace brontovex
