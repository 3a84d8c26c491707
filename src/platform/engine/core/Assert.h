#pragma once

#include <cstdio>
#include <cstdlib>

// BX_ASSERT(condition, "message") states an invariant that the engine's own code guarantees, such
// as a slot index naming its own entry. It is never for what data or game code can break: that
// stays an exception with a message (ArgumentError and its kin).
//
// Checked in the test and debug builds: a broken invariant prints its message, the condition, the
// file and the line on standard error and aborts. Compiled out of release builds (NDEBUG): the
// condition is not evaluated, so it may be as costly as it needs to be, but it still has to compile.
#ifdef NDEBUG
#define BX_ASSERT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define BX_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::detail::AssertionFailed(message, #condition, __FILE__, __LINE__))
#endif

namespace engine::detail {

[[noreturn]] inline void AssertionFailed(const char* message, const char* condition, const char* file, int line) noexcept {
    std::fprintf(stderr, "%s:%d: internal error: %s (%s is false)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
