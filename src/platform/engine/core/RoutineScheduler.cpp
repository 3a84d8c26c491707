/*
 * Runs coroutines in steps on behalf of components. Start runs a routine up to its first wait;
 * ResumeDue then resumes it in later frames, once its wait is over. While a step runs, current_
 * names its record, and the coroutine's awaiters reach back through Current() to record the wait
 * or the nested coroutine to resume. Stopping only marks a running record, whose frame is
 * destroyed once it suspends, and emptied records are erased after the outermost pass.
 */
#include "platform/engine/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/StepGuard.h"

namespace engine {

namespace {
RoutineScheduler* current = nullptr;
}

namespace detail {
void SuspendCurrentRoutine(RoutineWait wait, float seconds) { RoutineScheduler::Current().SuspendCurrent(wait, seconds); }
void EnterNestedRoutine(std::coroutine_handle<> child) { RoutineScheduler::Current().SetCurrentLeaf(child); }
void LeaveNestedRoutine(std::coroutine_handle<> parent) { RoutineScheduler::Current().SetCurrentLeaf(parent); }
}  // namespace detail

// Schedulers nest: the newest is current and its destructor brings back the one before, so they
// must be destroyed in reverse order.
RoutineScheduler::RoutineScheduler() : previous_(current) { current = this; }

RoutineScheduler::~RoutineScheduler() {
    // Destroying frames runs the destructors of their locals, so this happens while this scheduler
    // is still current.
    Clear();
    current = previous_;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!current) throw EngineError("no engine is running routines");
    return *current;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::int64_t frame) {
    if (!routine.valid()) return {};
    Record record;
    record.id = nextId_++;
    record.owner = &owner;
    record.root = routine.Release();
    record.leaf = record.root;
    record.since = frame;
    ++owner.routineCount_;
    frame_ = frame;
    records_.push_back(record);
    const RoutineHandle handle{record.id};
    Run(records_.size() - 1);
    return handle;
}

// Resumes the innermost coroutine of a record, then logs a failure and frees the frame if the
// routine ended or was stopped.
void RoutineScheduler::Run(std::size_t index) {
    BX_ASSERT(index < records_.size(), "a routine runs from one of the scheduler's records");
    BX_ASSERT(!records_[index].running && records_[index].root, "a routine is resumed only while suspended and not yet destroyed");
    // A step may start another routine, which runs inside this one, so the outer index is put back
    // afterwards.
    const std::ptrdiff_t previous = current_;
    current_ = static_cast<std::ptrdiff_t>(index);
    records_[index].running = true;
    records_[index].leaf.resume();
    current_ = previous;

    // Looked up only after the resume, since a routine started during the step may have
    // reallocated records_.
    Record& record = records_[index];
    record.running = false;
    if (record.root.done()) {
        // A record stopped during its step logs nothing, and its owner is not touched again.
        if (record.root.promise().error && !record.ended) LogFailure(*record.owner, "routine", record.root.promise().error);
        End(record);
    } else if (record.ended) {
        // Stopped from inside its own step: the frame can go now that it is suspended.
        record.root.destroy();
        record.root = {};
    }
}

// Lowers the owner's count once only, however often it is called. A running coroutine must not be
// destroyed, so its frame is left for Run to free.
void RoutineScheduler::End(Record& record) {
    if (!record.ended) {
        record.ended = true;
        --record.owner->routineCount_;
    }
    if (!record.running && record.root) {
        record.root.destroy();
        record.root = {};
    }
}

void RoutineScheduler::SuspendCurrent(detail::RoutineWait wait, float seconds) {
    if (current_ < 0) throw EngineError("a routine waited outside the engine's routine pass");
    BX_ASSERT(static_cast<std::size_t>(current_) < records_.size() && records_[static_cast<std::size_t>(current_)].running,
              "the current routine's record is a running one");
    Record& record = records_[static_cast<std::size_t>(current_)];
    record.wait = wait;
    record.remaining = seconds;
    // Marks the wait as begun in this frame, so ResumeDue first considers it in a later one.
    record.since = frame_;
}

void RoutineScheduler::SetCurrentLeaf(std::coroutine_handle<> leaf) {
    if (current_ < 0) return;
    BX_ASSERT(static_cast<std::size_t>(current_) < records_.size() && records_[static_cast<std::size_t>(current_)].running,
              "the current routine's record is a running one");
    records_[static_cast<std::size_t>(current_)].leaf = leaf;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    for (Record& record : records_)
        if (record.id == routine.id && !record.ended) End(record);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (Record& record : records_)
        if (record.owner == &owner && !record.ended) End(record);
}

void RoutineScheduler::ResumeDue(std::int64_t frame, float deltaTime) {
    frame_ = frame;
    ++passDepth_;
    // Routines started during the pass are appended beyond this count and already had their first
    // step in Start.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = records_[i];
        if (record.ended || record.since >= frame) continue;
        if (record.wait == detail::RoutineWait::Seconds) {
            // A wait of 0.5 s with frames of 0.25 s goes to 0.25, then 0, and resumes in the
            // second later frame.
            record.remaining -= deltaTime;
            if (record.remaining > 0.f) continue;
        }
        Run(i);
    }
    --passDepth_;
    // A nested pass must not erase records, because the outer loop still goes by index.
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(records_, [](const Record& r) { return r.ended && !r.root; });
}

// Live records still lower their owner's count, so those owners must exist at this point.
void RoutineScheduler::Clear() {
    for (Record& record : records_) {
        if (!record.ended) --record.owner->routineCount_;
        if (record.root) record.root.destroy();
    }
    records_.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.ended; }));
}

}  // namespace engine
