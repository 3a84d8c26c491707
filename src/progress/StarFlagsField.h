#pragma once

#include "platform/engine/scene/FieldCodec.h"
#include "progress/StarFlags.h"

// Star flags in scene data: a list of booleans, [false, true, false]. Include it wherever scene data
// holds a SceneProgress.
template <>
struct engine::FieldCodec<brontovex::StarFlags> : engine::PlainCopy<brontovex::StarFlags> {
    static std::string TypeName() { return "list of bool"; }
    static void Read(brontovex::StarFlags& out, const Json& in, LoadContext& context);
    static Json Write(const brontovex::StarFlags& flags);
};
