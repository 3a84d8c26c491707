/*
 * Turns lists of method calls into scene JSON and back, and copies them when objects are cloned.
 * Both ways of reading end in ReadPassing, which sizes the list and hands each entry to ReadCall.
 * There the names and the argument count are checked against the component registry at once, while
 * the check of the target's components waits in a deferred fix-up. A faulty entry is reported to
 * the load context and reading goes on with the next one.
 */
#include "platform/framework/ui/BoundCallsCodec.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

std::string RequiredString(const Json& in, const char* key) {
    if (!in.contains(key)) throw FieldError(std::string("a bound call needs \"") + key + "\"");
    // The type test comes first because get<std::string>() on a number or list would throw the
    // JSON library's own exception, not a FieldError.
    if (!in[key].is_string() || in[key].get<std::string>().empty())
        throw FieldError(std::string("\"") + key + "\" of a bound call must be a name");
    return in[key].get<std::string>();
}

void ReadCall(framework::BoundCall& call, const Json& in, LoadContext& context, std::size_t passed) {
    if (!in.is_object()) ThrowExpected("a bound call {\"target\", \"component\", \"method\", \"args\"}", in);
    // Without this test a misspelt "arg" would pass as a call with no arguments.
    for (const auto& [key, value] : in.items())
        if (key != "target" && key != "component" && key != "method" && key != "args")
            throw FieldError("a bound call has no \"" + key + "\"");
    if (!in.contains("target") || in["target"].is_null()) throw FieldError("a bound call needs a \"target\" object");
    call.component = RequiredString(in, "component");
    call.method = RequiredString(in, "method");
    call.args = in.contains("args") ? in["args"] : Json::array();
    if (!call.args.is_array()) throw FieldError("\"args\" of a bound call must be a list");

    const ComponentDescriptor* type = context.engine().registry().Find(call.component);
    if (!type) throw FieldError("unknown component type '" + call.component + "'");
    const MethodInfo* method = type->layout.FindMethod(call.method);
    if (!method) throw FieldError(call.component + " has no method '" + call.method + "'");
    // Written and passed arguments together must fill the parameter list exactly. With passed = 1,
    // a method of two parameters needs one written argument; two written ones make 3 and are
    // refused.
    if (method->parameterTypes.size() != call.args.size() + passed)
        throw FieldError(call.component + "." + call.method + " takes " + std::to_string(method->parameterTypes.size()) + " argument(s), " +
                         std::to_string(call.args.size()) + " given" +
                         (passed ? " and " + std::to_string(passed) + " passed by the widget" : std::string()));
    // The passed values come last, so the check starts just after the written arguments: with one
    // written and two parameters it looks at index 1. Type names are compared exactly, so an int
    // parameter is refused here too.
    for (std::size_t i = call.args.size(); i < method->parameterTypes.size(); ++i)
        if (method->parameterTypes[i] != FieldCodec<float>::TypeName())
            throw FieldError(call.component + "." + call.method + " takes a " + method->parameterTypes[i] +
                             " where the widget passes a float");
    {
        auto scope = context.InField("target");
        FieldCodec<Ref<GameObject>>::Read(call.target, in["target"], context);
    }
    // Runs after the target's own fix-up, so the target is known by then.
    context.Defer([&call, type] {
        // The lambda holds `call` by reference, so the element must stay at its address until the
        // fix-ups have run.
        GameObject& target = *call.target;
        for (const auto& component : target.components())
            if (type->isInstance(*component)) return;
        // This is thrown when the fix-up runs, after ReadPassing has left its try block, so the
        // catch there does not handle it.
        throw FieldError("'" + target.name() + "' has no " + call.component + " for " + call.component + "." + call.method);
    });
}

}  // namespace

void FieldCodec<framework::BoundCalls>::Read(framework::BoundCalls& out, const Json& in, LoadContext& context) {
    ReadPassing(out, in, context, 0);
}

void FieldCodec<framework::BoundCalls>::ReadPassing(framework::BoundCalls& out, const Json& in, LoadContext& context, std::size_t passed) {
    if (!in.is_array()) ThrowExpected("a list of bound calls", in);
    // Sized first: the fix-ups hold on to the elements.
    out.calls.clear();
    // Growing the vector entry by entry could move the elements and leave the references held by
    // earlier fix-ups dangling.
    out.calls.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        auto scope = context.InField("[" + std::to_string(i) + "]");
        try {
            ReadCall(out.calls[i], in[i], context, passed);
        } catch (const FieldError& e) {
            // The failed entry keeps its slot with whatever ReadCall had filled in, so indices
            // still match the JSON list.
            context.Fail(e.what());
        }
    }
}

Json FieldCodec<framework::BoundCalls>::Write(const framework::BoundCalls& v) {
    Json out = Json::array();
    for (const framework::BoundCall& call : v.calls)
        out.push_back({{"target", FieldCodec<Ref<GameObject>>::Write(call.target)},
                       {"component", call.component},
                       {"method", call.method},
                       {"args", call.args}});
    return out;
}

void FieldCodec<framework::BoundCalls>::Copy(framework::BoundCalls& destination, const framework::BoundCalls& source, const CloneMap& map) {
    // The assignment gives both lists the same length and copies names and arguments; it must come
    // first, as it also overwrites the targets that the loop then sets through the map.
    destination = source;
    for (std::size_t i = 0; i < source.calls.size(); ++i)
        FieldCodec<Ref<GameObject>>::Copy(destination.calls[i].target, source.calls[i].target, map);
}

}  // namespace engine
