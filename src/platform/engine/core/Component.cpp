/*
 * Connects a component to the engine around it: coroutine calls go to the current engine's
 * scheduler, and enabling and retirement go through Lifecycle. Starting a coroutine on an active
 * object needs a running engine, while stopping one without an engine does nothing.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Log.h"

namespace engine {

Component::~Component() {
    if (!destroyed_) Lifecycle::Retire(*this);
}

// An override that calls this base step clears the flag as well.
void Component::Update() { wantsUpdate_ = false; }
void Component::LateUpdate() { wantsLateUpdate_ = false; }

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // An inactive object gets an empty handle, and no part of the routine runs.
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    Engine& engine = Engine::Current();
    return engine.routines().Start(*this, std::move(routine), engine.routineFrame());
}

void Component::StopCoroutine(RoutineHandle routine) {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().Stop(routine);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().StopAll(*this);
}

void Behaviour::set_enabled(bool value) { Lifecycle::SetEnabled(*this, value); }

}  // namespace engine
