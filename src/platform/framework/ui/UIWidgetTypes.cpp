/*
 * Registers the engine's UI types, then Slider and CancelCalls, so that scene data can name them;
 * Slider is added along with its base's name, Selectable.
 */
#include "platform/framework/ui/UIWidgetTypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/ui/UITypes.h"
#include "platform/framework/ui/CancelCalls.h"
#include "platform/framework/ui/Slider.h"

namespace framework {

void RegisterUIWidgetTypes(engine::ComponentRegistry& registry) {
    engine::RegisterUITypes(registry);
    registry.Add<Slider>("Slider", "Selectable");
    registry.Add<CancelCalls>("CancelCalls");
}

}  // namespace framework
