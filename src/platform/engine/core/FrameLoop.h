#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine {

class Component;

// The per-frame lists: components waiting for Start, and those with Update and LateUpdate
// steps, in creation order. A component put to sleep leaves the lists; woken, it goes back to its
// place in creation order at the next Compact, so sleeping never changes who runs before whom.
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
    // Drops the emptied entries and puts the woken components back; run at the end of the frame
    // (and by the active region before the frame's steps).
    void Compact();

    // Out of the lists until woken. Only between passes.
    void Sleep(Component& component);
    // Back in the lists at the next Compact; until then the component makes no steps. Safe at
    // any time, in a pass too.
    void Wake(Component& component);

    std::span<Component* const> updates() const { return updates_; }
    std::span<Component* const> lateUpdates() const { return lateUpdates_; }

    std::size_t UpdateCount() const { return updates_.size(); }

private:
    template <void (Component::*Step)()>
    void RunPass(std::vector<Component*>& list, bool Component::*wantsStep, std::uint32_t Component::*slot, const char* stepName);
    static void CompactList(std::vector<Component*>& list, std::uint32_t Component::*slot);
    void PutBackWoken();

    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<ObjectHandle> pendingStarts_;
    std::vector<ObjectHandle> woken_;
    std::uint64_t nextOrder_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
