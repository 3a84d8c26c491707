#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/ObjectFailure.h"

namespace engine {

class Component;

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

// The line a failed step logs: "Arena/Left (EnemyEngagement.Update): message", or the message
// alone when it already begins with the object, quoted ("'Arena/Left' BoxCollider2D: ...").
std::string FailedStepText(const Component& component, const char* step, const char* message);

// Runs a step of a component; a failure is logged after the component's location, so a designer
// can tell which object's step failed: "Arena/Left (EnemyEngagement.Update): NullReferenceError: ...".
// An ObjectFailure names its object itself and is logged as it stands.
template <class Step>
void Guarded(const Component& component, const char* stepName, Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (const ObjectFailure& e) {
        Log::Error(e.what());
    } catch (const std::exception& e) {
        Log::Error(FailedStepText(component, stepName, e.what()));
    } catch (...) {
        Log::Error(FailedStepText(component, stepName, "unknown failure"));
    }
}

// Logs a failure caught elsewhere the same way.
void LogFailure(const std::exception_ptr& failure) noexcept;
void LogFailure(const Component& component, const char* stepName, const std::exception_ptr& failure) noexcept;

}  // namespace engine
