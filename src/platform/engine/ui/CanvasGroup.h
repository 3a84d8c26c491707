#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// Settings for an element and everything below it: alpha multiplies with the groups above;
// a group that is not interactable makes the selectables under it unusable (not selected by
// navigation, presses ignored) though still drawn; a group that does not block raycasts lets
// pointer presses through to what lies beneath.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;

    CanvasGroup() { DeclareNoFrameSteps(); }

    // Alpha clamped to 0..1 (not finite: 0).
    float ClampedAlpha() const;

    // Over `object` and its ancestors, the enabled groups combined.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    static void Reflect(auto& t) {
        t.Field("alpha", &CanvasGroup::alpha);
        t.Field("interactable", &CanvasGroup::interactable);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace engine
