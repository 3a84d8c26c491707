/*
 * Runs method calls described in scene data by looking up the component type and the method by
 * name in the engine's registry. Both forms of Invoke pass a copy of the list to InvokeAll, which
 * runs the calls in order and logs the exceptions that InvokeOne raises.
 */
#include "platform/framework/ui/BoundCalls.h"

#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/LoadContext.h"

namespace framework {

void BoundCalls::Invoke() const { InvokeAll(calls); }

void BoundCalls::Invoke(const nlohmann::json& value) const {
    // The value goes onto a copy, so arguments don't pile up between invocations: stored arguments
    // [3] with value 0.5 are passed as [3, 0.5] each time.
    std::vector<BoundCall> withValue = calls;
    for (BoundCall& call : withValue) call.args.push_back(value);
    InvokeAll(std::move(withValue));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point, see below
void BoundCalls::InvokeAll(std::vector<BoundCall> snapshot) {
    // A call may change the list it came from (a button destroyed, a field set): this is a copy.
    for (const BoundCall& call : snapshot) {
        try {
            InvokeOne(call);
        } catch (const std::exception& e) {
            // Looked up only after the failure, since the call itself may have destroyed its
            // target.
            const engine::GameObject* target = call.target.get();
            engine::Log::Error((target ? target->Path() : std::string("(destroyed object)")) + " (" + call.component + "." + call.method +
                               "): " + e.what());
        }
    }
}

void BoundCalls::InvokeOne(const BoundCall& call) {
    engine::GameObject& target = *call.target;
    engine::Engine& engine = engine::Engine::Current();
    const engine::ComponentDescriptor* type = engine.registry().Find(call.component);
    if (!type) throw engine::EngineError("bound call: unknown component type");
    const engine::MethodInfo* method = type->layout.FindMethod(call.method);
    if (!method) throw engine::EngineError("bound call: no such method");
    for (const auto& component : target.components()) {
        // Only the first matching component in the object's order receives the call, even if the
        // object has several.
        if (!type->isInstance(*component)) continue;
        engine::Scene* scene = target.scene();
        engine::LoadContext context(scene ? scene->path() : std::string{}, engine);
        // The ids are declared afresh for each call, so references in the arguments resolve to
        // objects alive now, including after an earlier call has destroyed some. A target outside
        // any scene gets an empty path and no ids.
        if (scene)
            for (const auto& [id, object] : scene->ids())
                if (engine::GameObject* live = object.get()) context.DeclareId(id, *live);
        method->invoke(type->cast(*component), call.args, context);
        return;
    }
    throw engine::EngineError("bound call: the object has no " + call.component);
}

}  // namespace framework
