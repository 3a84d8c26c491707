#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/TypeBuilder.h"
#include "platform/framework/ai/AIState.h"

namespace framework {

// The states of a brain. As scene data it is a list of states, checked when it is read: state
// names are unique and not empty, and every transition names states of the same list.
struct AIStateList {
    std::vector<AIState> states;

    // The state of that name, or nullptr.
    const AIState* Find(std::string_view name) const;
    // The index of the state of that name, or -1.
    int IndexOf(std::string_view name) const;
    // A description of the first fault ("state 'Chase' is named twice", ...), or empty.
    std::string FirstFault() const;
};

}  // namespace framework

template <>
struct engine::FieldCodec<framework::AIStateList> {
    using List = std::vector<framework::AIState>;
    static std::string TypeName() { return FieldCodec<List>::TypeName(); }
    static void Read(framework::AIStateList& out, const Json& in, LoadContext& context);
    static Json Write(const framework::AIStateList& v) { return FieldCodec<List>::Write(v.states); }
    static void Copy(framework::AIStateList& destination, const framework::AIStateList& source, const CloneMap& map) {
        FieldCodec<List>::Copy(destination.states, source.states, map);
    }
};
