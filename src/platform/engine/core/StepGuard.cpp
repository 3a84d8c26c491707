/*
 * Turns failures of engine-called steps into log lines. Both LogFailure forms rethrow the stored
 * exception inside Guarded, so its catch clauses choose the text; the pointer must not be null.
 */
#include "platform/engine/core/StepGuard.h"

#include <string_view>
#include <typeinfo>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TypeName.h"

namespace engine {

std::string FailedStepText(const Component& component, const char* step, const char* message) {
    const std::string path = component.gameObject().Path();
    const std::string_view text = message;
    // The size test comes first so the closing quote can be read: for "Arena/Left", 10 characters,
    // it sits at index 11.
    if (text.size() > path.size() + 1 && text[0] == '\'' && text.substr(1, path.size()) == path && text[path.size() + 1] == '\'')
        return std::string(text);
    return path + " (" + ReadableTypeName(typeid(component)) + "." + step + "): " + std::string(text);
}

void LogFailure(const std::exception_ptr& failure) noexcept {
    Guarded([&] { std::rethrow_exception(failure); });
}

void LogFailure(const Component& component, const char* stepName, const std::exception_ptr& failure) noexcept {
    Guarded(component, stepName, [&] { std::rethrow_exception(failure); });
}

}  // namespace engine
