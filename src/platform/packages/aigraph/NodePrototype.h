#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/LoadContext.h"
#include "platform/engine/scene/TypeBuilder.h"

namespace aigraph {

// The field values of a component that a node adds, read from the graph file into a component
// that belongs to no scene (it never wakes), and copied onto each component the node adds.
template <class C>
class NodePrototype {
public:
    NodePrototype() : component_(holder_.AddComponent<C>()) {}
    NodePrototype(const NodePrototype&) = delete;
    NodePrototype& operator=(const NodePrototype&) = delete;

    C& component() { return component_; }

    static void DeclareFields(engine::TypeLayout& layout) {
        engine::TypeBuilder<C> builder(layout);
        C::Reflect(builder);
    }

    C& AddCopyTo(engine::GameObject& object, const std::string& label) const {
        C& added = object.AddComponent<C>();
        static const engine::TypeLayout layout = [] {
            engine::TypeLayout declared;
            DeclareFields(declared);
            return declared;
        }();
        const engine::CloneMap noCopies;
        for (const auto& field : layout.fields) field->Copy(&component_, &added, noCopies);
        added.Label = label;
        return added;
    }

private:
    engine::GameObject holder_{"AIGraphNode"};
    C& component_;
};

}  // namespace aigraph
