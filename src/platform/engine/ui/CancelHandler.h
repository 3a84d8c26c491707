#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// Hears the EventSystem's cancel when the current selection is this object or lies below it
// (a screen's root closes the screen). The nearest enabled handler up from the selection gets it.
class CancelHandler : public Behaviour {
public:
    // Called on cancel. The default does nothing.
    virtual void OnCancel() {}
};

}  // namespace engine
