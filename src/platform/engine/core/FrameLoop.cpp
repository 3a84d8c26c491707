#include "platform/engine/core/FrameLoop.h"

#include <algorithm>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/StepGuard.h"

namespace engine {

void FrameLoop::Register(Component& component) {
    if (component.wantsUpdate_) {
        component.updateSlot_ = static_cast<std::uint32_t>(updates_.size());
        updates_.push_back(&component);
    }
    if (component.wantsLateUpdate_) {
        component.lateUpdateSlot_ = static_cast<std::uint32_t>(lateUpdates_.size());
        lateUpdates_.push_back(&component);
    }
}

void FrameLoop::Unregister(Component& component) {
    if (component.updateSlot_ != Component::kNoSlot) {
        updates_[component.updateSlot_] = nullptr;
        component.updateSlot_ = Component::kNoSlot;
        dirty_ = true;
    }
    if (component.lateUpdateSlot_ != Component::kNoSlot) {
        lateUpdates_[component.lateUpdateSlot_] = nullptr;
        component.lateUpdateSlot_ = Component::kNoSlot;
        dirty_ = true;
    }
}

void FrameLoop::QueueStart(Component& component) {
    if (component.started_ || component.queuedForStart_) return;
    component.queuedForStart_ = true;
    pendingStarts_.push_back(component.handle());
}

void FrameLoop::RunStarts() {
    // Starts may enable further components; those join this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        auto* component = static_cast<Component*>(ObjectTable::Resolve(pendingStarts_[i]));
        if (!component) continue;
        component->queuedForStart_ = false;
        if (component->started_ || !component->live_) continue;
        component->started_ = true;
        Guarded([&] { component->Start(); });
    }
    pendingStarts_.clear();
}

namespace {
// Components live wherever the allocator put them; asking for the next few early hides most of
// the memory latency of a long list.
constexpr std::size_t kPrefetchDistance = 16;
}

void FrameLoop::RunUpdates() {
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) __builtin_prefetch(updates_[i + kPrefetchDistance]);
        Component* c = updates_[i];
        if (!c || !c->live_ || !c->started_) continue;
        Guarded([c] { c->Update(); });
        if (!c->wantsUpdate_ && updates_[i] == c) {
            updates_[i] = nullptr;
            c->updateSlot_ = Component::kNoSlot;
            dirty_ = true;
        }
    }
}

void FrameLoop::RunLateUpdates() {
    const std::size_t count = lateUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) __builtin_prefetch(lateUpdates_[i + kPrefetchDistance]);
        Component* c = lateUpdates_[i];
        if (!c || !c->live_ || !c->started_) continue;
        Guarded([c] { c->LateUpdate(); });
        if (!c->wantsLateUpdate_ && lateUpdates_[i] == c) {
            lateUpdates_[i] = nullptr;
            c->lateUpdateSlot_ = Component::kNoSlot;
            dirty_ = true;
        }
    }
}

void FrameLoop::CompactList(std::vector<Component*>& list, std::uint32_t Component::*slot) {
    std::size_t kept = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*slot = static_cast<std::uint32_t>(kept);
        list[kept++] = c;
    }
    list.resize(kept);
}

void FrameLoop::Compact() {
    if (!dirty_) return;
    CompactList(updates_, &Component::updateSlot_);
    CompactList(lateUpdates_, &Component::lateUpdateSlot_);
    dirty_ = false;
}

}  // namespace engine
