#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// Names a started routine, for StopCoroutine. A routine that has ended keeps its handle; stopping
// it again does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
enum class RoutineWait { NextFrame, Seconds };
void SuspendCurrentRoutine(RoutineWait wait, float seconds);
void EnterNestedRoutine(std::coroutine_handle<> child);
void LeaveNestedRoutine(std::coroutine_handle<> parent);
}  // namespace detail

// A timed routine: a C++20 coroutine that waits for the next frame or for seconds of game time
// between its steps. Making one runs nothing; Component::StartCoroutine runs its first part at
// once and hands it to the engine's frame. A routine can await another one, which then runs to
// its end before the first goes on. A routine made and dropped never runs, hence [[nodiscard]].
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::exception_ptr error;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    std::coroutine_handle<> parent = h.promise().continuation;
                    if (!parent) return std::noop_coroutine();
                    detail::LeaveNestedRoutine(parent);
                    return parent;
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it, nested, until it ends; its failure passes on to the awaiter.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        handle_.promise().continuation = parent;
        detail::EnterNestedRoutine(handle_);
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await NextFrame{}: resume in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SuspendCurrentRoutine(detail::RoutineWait::NextFrame, 0.f); }
    void await_resume() const noexcept {}
};

// co_await WaitForSeconds{t}: resume once t seconds of game time have passed (a countdown lowered
// by each later frame's scaled duration, run out when no longer positive).
struct WaitForSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SuspendCurrentRoutine(detail::RoutineWait::Seconds, seconds); }
    void await_resume() const noexcept {}
};

}  // namespace engine
