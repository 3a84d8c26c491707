#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine {

class Component;

// The per-frame lists: components waiting for Start, and those with Update and LateUpdate
// steps, in creation order.
class FrameLoop {
public:
    // Called once per component, when it is created.
    void Register(Component& component);
    // Called when a component is deleted.
    void Unregister(Component& component);
    void QueueStart(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Drops the emptied entries; run at the end of the frame.
    void Compact();

    std::size_t UpdateCount() const { return updates_.size(); }

private:
    template <void (Component::*Step)()>
    void RunPass(std::vector<Component*>& list, bool Component::*wantsStep, std::uint32_t Component::*slot, const char* stepName);
    static void CompactList(std::vector<Component*>& list, std::uint32_t Component::*slot);

    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<ObjectHandle> pendingStarts_;
    bool dirty_ = false;
};

}  // namespace engine
