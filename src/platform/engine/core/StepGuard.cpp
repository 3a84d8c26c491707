#include "platform/engine/core/StepGuard.h"

namespace engine {

void LogFailure(const std::exception_ptr& failure) noexcept {
    Guarded([&] { std::rethrow_exception(failure); });
}

}  // namespace engine
