/*
 * Raises score changes and describes them with the method as text, such as
 * {"method":"Add","points":5}.
 */
#include "platform/framework/events/PointsEvent.h"

#include "platform/framework/events/EventBus.h"

namespace framework {

nlohmann::json PointsEvent::Describe() const { return {{"method", std::string(engine::EnumName(PointsMethod))}, {"points", Points}}; }

void PointsEvent::Trigger(PointsMethods method, int points) { EventBus::Trigger(PointsEvent{method, points}); }

}  // namespace framework
