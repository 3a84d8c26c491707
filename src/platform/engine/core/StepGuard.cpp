#include "platform/engine/core/StepGuard.h"

#include <typeinfo>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TypeName.h"

namespace engine {

std::string StepLocation(const Component& component, const char* step) {
    return component.gameObject().Path() + " (" + ReadableTypeName(typeid(component)) + "." + step + ")";
}

void LogFailure(const std::exception_ptr& failure) noexcept {
    Guarded([&] { std::rethrow_exception(failure); });
}

void LogFailure(const Component& component, const char* stepName, const std::exception_ptr& failure) noexcept {
    Guarded(component, stepName, [&] { std::rethrow_exception(failure); });
}

}  // namespace engine
