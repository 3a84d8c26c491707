#pragma once

#include "platform/engine/scene/FieldCodec.h"
#include "platform/framework/ui/BoundCalls.h"

// Scene data of BoundCalls: a list of {"target": {"ref": id}, "component": Type, "method": Name,
// "args": [...]}. Loading checks that the type is registered, that it has the method, that the
// number of arguments fits, and that the target carries such a component.
template <>
struct engine::FieldCodec<framework::BoundCalls> {
    static std::string TypeName() { return "BoundCalls"; }
    static void Read(framework::BoundCalls& out, const Json& in, LoadContext& context);
    static Json Write(const framework::BoundCalls& v);
    static void Copy(framework::BoundCalls& destination, const framework::BoundCalls& source, const CloneMap& map);
    // `passed`: how many arguments the caller adds after the written ones (a float each).
    static void ReadPassing(framework::BoundCalls& out, const Json& in, LoadContext& context, std::size_t passed);
};

// As BoundCalls, each method taking one float more than the arguments written.
template <>
struct engine::FieldCodec<framework::ValueBoundCalls> : engine::FieldCodec<framework::BoundCalls> {
    static std::string TypeName() { return "ValueBoundCalls"; }
    static void Read(framework::ValueBoundCalls& out, const Json& in, LoadContext& context) { ReadPassing(out, in, context, 1); }
};
