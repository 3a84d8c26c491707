/*
 * Decides whether an element can be used, looks up its explicit neighbours and passes selection
 * requests to the current EventSystem.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"

namespace engine {

// The walk over the ancestors' groups comes last, so it is skipped when the element itself already
// says no.
bool Selectable::IsUsable() const { return isActiveAndEnabled() && IsInteractable() && CanvasGroup::InteractableAt(gameObject()); }

Selectable* Selectable::ExplicitNeighbour(MoveDirection direction) const {
    switch (direction) {
        case MoveDirection::Left:
            return selectOnLeft.get();
        case MoveDirection::Up:
            return selectOnUp.get();
        case MoveDirection::Right:
            return selectOnRight.get();
        case MoveDirection::Down:
            return selectOnDown.get();
    }
    return nullptr;
}

void Selectable::Select() {
    // Does nothing when no EventSystem is enabled.
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&gameObject());
}

}  // namespace engine
