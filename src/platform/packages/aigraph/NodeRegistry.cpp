/*
 * Keeps the node types by name, with a second table of former names that point at the same
 * descriptors. A name that would stand in both tables is refused, so a lookup has one answer
 * whichever table is tried first. Descriptors are held by pointer and never removed, so the
 * addresses handed out stay good for the registry's life.
 */
#include "platform/packages/aigraph/NodeRegistry.h"

#include "platform/engine/core/Errors.h"

namespace aigraph {

NodeRegistry& NodeRegistry::Shared() {
    static NodeRegistry shared;
    return shared;
}

const NodeDescriptor& NodeRegistry::Store(std::unique_ptr<NodeDescriptor> descriptor) {
    if (byFormerName_.contains(descriptor->name))
        throw engine::EngineError("'" + descriptor->name + "' is the former name of another AI graph node type");
    auto it = byName_.find(descriptor->name);
    if (it != byName_.end()) {
        if (it->second->type != descriptor->type)
            throw engine::EngineError("AI graph node type '" + descriptor->name + "' is registered twice");
        return *it->second;
    }
    // Copied first, so the key does not depend on a descriptor that is moved in the same call.
    const std::string name = descriptor->name;
    return *byName_.emplace(name, std::move(descriptor)).first->second;
}

void NodeRegistry::AddFormerName(std::string former, std::string_view current) {
    // The current name may itself be a former one; the new entry then points straight at the type,
    // not at another name.
    const NodeDescriptor* type = Find(current);
    if (!type) throw engine::EngineError("AI graph node type '" + std::string(current) + "' is not registered");
    if (byName_.contains(former)) throw engine::EngineError("AI graph node type '" + former + "' is registered");
    auto [it, added] = byFormerName_.emplace(std::move(former), type);
    // The parameter has been moved from by now, so the message takes the name from the table's
    // entry.
    if (!added && it->second != type) throw engine::EngineError("'" + it->first + "' is already the former name of " + it->second->name);
}

const NodeDescriptor* NodeRegistry::Find(std::string_view name) const {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second.get();
    auto former = byFormerName_.find(name);
    return former == byFormerName_.end() ? nullptr : former->second;
}

std::vector<const NodeDescriptor*> NodeRegistry::All() const {
    std::vector<const NodeDescriptor*> all;
    all.reserve(byName_.size());
    for (const auto& [name, descriptor] : byName_) all.push_back(descriptor.get());
    return all;
}

const engine::ComponentDescriptor* AddedComponentType(const NodeDescriptor& node, const engine::ComponentRegistry& registry) {
    engine::GameObject scratch("AIGraphNode");
    const std::unique_ptr<AIGraphNode> made = node.create();
    const engine::Component& added =
        node.kind == NodeKind::Action ? static_cast<const engine::Component&>(static_cast<AIActionNode&>(*made).AddActionComponent(scratch))
                                      : static_cast<AIDecisionNode&>(*made).AddDecisionComponent(scratch);
    // The component dies with scratch, so its type has to be looked up before returning.
    return registry.FindExact(added);
}

}  // namespace aigraph
