/*
 * Declares the scheduler that owns started coroutines and decides when they go on. Components
 * start and stop routines by handle or owner, the engine's frame drives ResumeDue, and the
 * awaiters in Routine.h call back through Current() during a step.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Routine.h"

namespace engine {

class Component;

// Holds every running routine in the order they were started and resumes those whose wait is
// over. One per engine.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, std::int64_t frame);
    void Stop(RoutineHandle routine);
    void StopAll(Component& owner);
    // The routine pass of a frame.
    void ResumeDue(std::int64_t frame, float deltaTime);
    void Clear();
    std::size_t RunningCount() const;

    static RoutineScheduler& Current();
    void SuspendCurrent(detail::RoutineWait wait, float seconds);
    void SetCurrentLeaf(std::coroutine_handle<> leaf);

private:
    struct Record {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        // The outermost coroutine, whose frame the record owns and destroys; null once freed.
        Routine::Handle root;
        // The coroutine to resume next: root itself, or the innermost routine it awaits.
        std::coroutine_handle<> leaf;
        detail::RoutineWait wait = detail::RoutineWait::NextFrame;
        float remaining = 0.f;
        // The frame of the start or latest wait; the record is resumed only in a later frame.
        std::int64_t since = 0;
        bool running = false;
        bool ended = false;
    };

    void Run(std::size_t index);
    void End(Record& record);
    void Compact();

    std::vector<Record> records_;
    // Index of the record being stepped, or -1 outside a step.
    std::ptrdiff_t current_ = -1;
    std::uint64_t nextId_ = 1;
    std::int64_t frame_ = 0;
    int passDepth_ = 0;
    RoutineScheduler* previous_;
};

}  // namespace engine
