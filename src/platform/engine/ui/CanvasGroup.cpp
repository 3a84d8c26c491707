/*
 * Combines the CanvasGroups on an object and its ancestors by walking parent() to the root at each
 * query. Nothing is cached, so a changed group counts from the next call, and disabled groups are
 * passed over.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"

namespace engine {

float CanvasGroup::ClampedAlpha() const { return std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 0.f; }

float CanvasGroup::AlphaAt(const GameObject& object) {
    // Starts at the neutral factor: two groups at 0.5 give 0.25, and no enabled group leaves 1.
    float result = 1.f;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) result *= group->ClampedAlpha();
    return result;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
