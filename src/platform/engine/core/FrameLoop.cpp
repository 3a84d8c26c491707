/*
 * Keeps the lists of components to update each frame, sorted by frameOrder_, and runs Start,
 * Update and LateUpdate over them. Each component stores its own slot in each list, so removal
 * needs no search: the slot is set to null and the gap stays until Compact. Sleeping takes a
 * component out of the lists at once, while waking only queues it, and Compact later merges it
 * back into its old place.
 */
#include "platform/engine/core/FrameLoop.h"

#include <algorithm>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/StepGuard.h"

namespace engine {

void FrameLoop::Register(Component& component) {
    BX_ASSERT(component.updateSlot_ == Component::kNoSlot && component.lateUpdateSlot_ == Component::kNoSlot,
              "a component is registered with the frame loop once");
    BX_ASSERT(updates_.size() < Component::kNoSlot && lateUpdates_.size() < Component::kNoSlot,
              "a slot index fits its 32 bits without becoming kNoSlot");
    // The number grows with each registration, so appending keeps both lists sorted. It survives
    // sleep, which is how a woken component finds its place again.
    component.frameOrder_ = nextOrder_++;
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
        BX_ASSERT(component.updateSlot_ < updates_.size() && updates_[component.updateSlot_] == &component,
                  "a component's Update slot holds that component");
        // Nulled rather than erased: erasing would shift the later entries, making their stored
        // slots wrong and upsetting a pass that is under way.
        updates_[component.updateSlot_] = nullptr;
        component.updateSlot_ = Component::kNoSlot;
        dirty_ = true;
    }
    if (component.lateUpdateSlot_ != Component::kNoSlot) {
        BX_ASSERT(component.lateUpdateSlot_ < lateUpdates_.size() && lateUpdates_[component.lateUpdateSlot_] == &component,
                  "a component's LateUpdate slot holds that component");
        lateUpdates_[component.lateUpdateSlot_] = nullptr;
        component.lateUpdateSlot_ = Component::kNoSlot;
        dirty_ = true;
    }
}

void FrameLoop::QueueStart(Component& component) {
    if (component.started_ || component.queuedForStart_) return;
    component.queuedForStart_ = true;
    // Stored as a handle because the component may be destroyed before RunStarts reaches it.
    pendingStarts_.push_back(component.handle());
}

void FrameLoop::RunStarts() {
    // Starts may enable further components; those join this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        auto* component = static_cast<Component*>(ObjectTable::Resolve(pendingStarts_[i]));
        if (!component) continue;
        // Cleared even if the component is skipped below, so one that is not live now can be
        // queued again later.
        component->queuedForStart_ = false;
        if (component->started_ || !component->live_) continue;
        // Set before the call, so a Start that throws is not tried again and QueueStart ignores
        // the component from here on.
        component->started_ = true;
        Guarded(*component, "Start", [&] { component->Start(); });
    }
    pendingStarts_.clear();
}

namespace {
// Components live wherever the allocator put them; asking for the next few early hides most of
// the memory latency of a long list.
constexpr std::size_t kPrefetchDistance = 16;
}  // namespace

// One pass over a per-frame list. A component whose step is the default one (it has none of its
// own) leaves the list, so the next frames skip it.
template <void (Component::*Step)()>
void FrameLoop::RunPass(std::vector<Component*>& list, bool Component::*wantsStep, std::uint32_t Component::*slot, const char* stepName) {
    // Fixed at the start: with three entries, a component registered during the pass lands in slot
    // 3 and is not visited until a later pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) __builtin_prefetch(list[i + kPrefetchDistance]);
        Component* c = list[i];
        if (!c || !c->live_ || !c->started_) continue;
        Guarded(*c, stepName, [c] { (c->*Step)(); });
        // The step may have unregistered its own component, for example by putting it to sleep.
        // The slot is then already null, and the second test leaves it alone.
        if (!(c->*wantsStep) && list[i] == c) {
            BX_ASSERT(c->*slot == i, "a component leaving a per-frame list leaves its own slot");
            list[i] = nullptr;
            c->*slot = Component::kNoSlot;
            dirty_ = true;
        }
    }
}

void FrameLoop::RunUpdates() { RunPass<&Component::Update>(updates_, &Component::wantsUpdate_, &Component::updateSlot_, "Update"); }

void FrameLoop::RunLateUpdates() {
    RunPass<&Component::LateUpdate>(lateUpdates_, &Component::wantsLateUpdate_, &Component::lateUpdateSlot_, "LateUpdate");
}

// Closes the gaps in place and keeps the order: [A, null, B, null, C] becomes [A, B, C] with slots
// 0, 1 and 2. The write position never passes the read position, so no unread entry is
// overwritten.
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
    if (dirty_) {
        CompactList(updates_, &Component::updateSlot_);
        CompactList(lateUpdates_, &Component::lateUpdateSlot_);
        dirty_ = false;
    }
    // Must follow the compaction, because the merge reads frameOrder_ through every entry and a
    // null one would crash it.
    if (!woken_.empty()) PutBackWoken();
}

void FrameLoop::Sleep(Component& component) {
    if (component.asleep_ || component.destroyed_) return;
    component.asleep_ = true;
    Unregister(component);
}

// The lists are left untouched here, so a woken component misses any passes that run before the
// next Compact.
void FrameLoop::Wake(Component& component) {
    if (!component.asleep_) return;
    component.asleep_ = false;
    if (!component.destroyed_) woken_.push_back(component.handle());
}

void FrameLoop::PutBackWoken() {
    std::vector<Component*> back;
    // A component that fell asleep again or was destroyed since Wake is dropped.
    for (ObjectHandle handle : woken_)
        if (auto* c = static_cast<Component*>(ObjectTable::Resolve(handle)); c && !c->asleep_ && !c->destroyed_) back.push_back(c);
    woken_.clear();
    // Wake, Sleep and Wake again before one Compact queue the same component twice. Sorting puts
    // the copies side by side, as unique needs.
    std::sort(back.begin(), back.end(), [](const Component* a, const Component* b) { return a->frameOrder_ < b->frameOrder_; });
    back.erase(std::unique(back.begin(), back.end()), back.end());
    auto merge = [&back](std::vector<Component*>& list, bool Component::*wants, std::uint32_t Component::*slot) {
        const std::size_t before = list.size();
        for (Component* c : back)
            if (c->*wants && c->*slot == Component::kNoSlot) list.push_back(c);
        if (list.size() == before) return;
        // Both halves are already sorted. Orders [1, 4, 9] with 2 and 7 appended become [1, 2, 4,
        // 7, 9]; entries have moved, so all slots are then renumbered.
        std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(before), list.end(),
                           [](const Component* a, const Component* b) { return a->frameOrder_ < b->frameOrder_; });
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<std::uint32_t>(i);
    };
    merge(updates_, &Component::wantsUpdate_, &Component::updateSlot_);
    merge(lateUpdates_, &Component::wantsLateUpdate_, &Component::lateUpdateSlot_);
}

}  // namespace engine
