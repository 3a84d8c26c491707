/*
 * In late update, launches the controller held in _controller, provided its one-way platform mask
 * contains the pad's layer.
 */
#include "camera/JumperCheckOneWayPlatform.h"

#include "platform/engine/core/GameObject.h"
#include "platform/framework/characters/PlatformerController.h"

namespace brontovex {

void JumperCheckOneWayPlatform::LateUpdate() {
    framework::PlatformerController* controller = _controller.get();
    if (!controller || !controller->OneWayPlatformMask.Contains(gameObject().layer())) return;
    Launch(*controller);
}

}  // namespace brontovex
