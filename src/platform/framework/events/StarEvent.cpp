/*
 * Raises a star's pickup, moving the scene name into the event.
 */
#include "platform/framework/events/StarEvent.h"

#include "platform/framework/events/EventBus.h"

namespace framework {

void StarEvent::Trigger(std::string sceneName, int starID) { EventBus::Trigger(StarEvent{std::move(sceneName), starID}); }

}  // namespace framework
