/*
 * Keeps the single tap shared by all event types, empty until set.
 */
#include "platform/framework/events/EventBus.h"

namespace framework {

EventBus::Tap& EventBus::CurrentTap() {
    static Tap tap;
    return tap;
}

EventBus::Tap EventBus::SetTap(Tap tap) { return std::exchange(CurrentTap(), std::move(tap)); }

}  // namespace framework
