/*
 * Makes the user-interface components known to the registry under the names scene data uses. The
 * strings are independent of the C++ class names: a class can be renamed freely, but changing a
 * string cuts off scene data that still uses the old name.
 */
#include "platform/engine/ui/UITypes.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UIText.h"

namespace engine {

void RegisterUITypes(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<RectTransform>("RectTransform");
    registry.Add<UIImage>("UIImage");
    registry.Add<UIText>("UIText");
    registry.Add<Selectable>("Selectable");
    registry.Add<EventSystem>("EventSystem");
}

}  // namespace engine
