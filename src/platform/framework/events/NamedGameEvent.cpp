/*
 * Raises an event made of just a name, moving the string into it.
 */
#include "platform/framework/events/NamedGameEvent.h"

#include "platform/framework/events/EventBus.h"

namespace framework {

void NamedGameEvent::Trigger(std::string name) { EventBus::Trigger(NamedGameEvent{std::move(name)}); }

}  // namespace framework
