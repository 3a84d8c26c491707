#pragma once

#include <exception>
#include <utility>

#include "platform/engine/core/Log.h"

namespace engine {

// Runs one engine-called step. A failure ends that step only: it is logged at error level with
// its message as it stands, and the caller goes on with the next step.
template <class Step>
void Guarded(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown failure");
    }
}

// Logs a failure caught elsewhere the same way.
void LogFailure(const std::exception_ptr& failure) noexcept;

}  // namespace engine
