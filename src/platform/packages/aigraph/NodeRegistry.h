#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/TypeBuilder.h"
#include "platform/packages/aigraph/AIActionNode.h"
#include "platform/packages/aigraph/AIDecisionNode.h"

namespace aigraph {

enum class NodeKind { Action, Decision };

// A node type that graph files may name: how to make one, and the fields the graph sets on it.
struct NodeDescriptor {
    std::string name;
    NodeKind kind = NodeKind::Action;
    std::type_index type = typeid(void);
    engine::TypeLayout layout;
    std::unique_ptr<AIGraphNode> (*create)() = nullptr;
    // The object the layout's fields are read into: the node, or the component it prototypes.
    void* (*fieldOwner)(AIGraphNode&) = nullptr;
};

// Every node type that graph files may name. Registration is explicit, like that of component
// types; node types hold no engine state, so one table serves every engine of the process, and
// registering the same type under the same name again changes nothing.
class NodeRegistry {
public:
    static NodeRegistry& Shared();

    template <class T>
    const NodeDescriptor& Add(std::string name) {
        static_assert(std::is_base_of_v<AIActionNode, T> || std::is_base_of_v<AIDecisionNode, T>,
                      "a node type is an action node or a decision node");
        auto descriptor = std::make_unique<NodeDescriptor>();
        descriptor->name = std::move(name);
        descriptor->kind = std::is_base_of_v<AIActionNode, T> ? NodeKind::Action : NodeKind::Decision;
        descriptor->type = typeid(T);
        descriptor->create = [] { return std::unique_ptr<AIGraphNode>(std::make_unique<T>()); };
        if constexpr (requires { typename T::Prototype; }) {
            T::Prototype::DeclareFields(descriptor->layout);
            // A node's label is its own key in the graph file.
            std::erase_if(descriptor->layout.fields, [](const auto& f) { return f->name() == "Label"; });
            descriptor->fieldOwner = [](AIGraphNode& node) -> void* { return &static_cast<T&>(node).prototype().component(); };
        } else {
            if constexpr (requires(engine::TypeBuilder<T> & b) { T::Reflect(b); }) {
                engine::TypeBuilder<T> builder(descriptor->layout);
                T::Reflect(builder);
            }
            descriptor->fieldOwner = [](AIGraphNode& node) -> void* { return &static_cast<T&>(node); };
        }
        return Store(std::move(descriptor));
    }

    // Lets graph files name a registered node type by a name it had before; All() does not list it.
    void AddFormerName(std::string former, std::string_view current);

    // The node type of that name or former name.
    const NodeDescriptor* Find(std::string_view name) const;
    // Every node type, by name.
    std::vector<const NodeDescriptor*> All() const;

private:
    const NodeDescriptor& Store(std::unique_ptr<NodeDescriptor> descriptor);

    std::map<std::string, std::unique_ptr<NodeDescriptor>, std::less<>> byName_;
    std::map<std::string, const NodeDescriptor*, std::less<>> byFormerName_;
};

// The registered type of the component that a node of this type adds to a brain's object (found by
// adding one to an object of no scene), or null when that component's type is not registered.
const engine::ComponentDescriptor* AddedComponentType(const NodeDescriptor& node, const engine::ComponentRegistry& registry);

}  // namespace aigraph
