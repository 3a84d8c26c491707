/*
 * Adds the scenario switch that copies bus events to the scenario's output through the bus's tap.
 */
#include "platform/framework/events/EventTrace.h"

#include "platform/engine/scenario/ScenarioContext.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/framework/events/EventBus.h"

namespace framework {

void RegisterEventTrace(engine::ScenarioExtensions& extensions) {
    extensions.AddSection(
        "events",
        [](const nlohmann::json& value, engine::ScenarioContext& context) {
            if (!value.get<bool>()) return;
            // The tap holds a reference to the context, so it must not outlive it; the finisher
            // below replaces it with an empty one.
            EventBus::SetTap([&context](std::string_view name, const nlohmann::json& fields) {
                // Ordered JSON keeps "event" ahead of the fields.
                nlohmann::ordered_json line = {{"event", std::string(name)}};
                for (const auto& [key, field] : fields.items()) line[key] = field;
                context.Emit(line);
            });
        },
        engine::JsonShape::Boolean);
    extensions.AddFinisher([](engine::ScenarioContext&) { EventBus::SetTap({}); });
}

}  // namespace framework
