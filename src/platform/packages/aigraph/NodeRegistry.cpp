#include "platform/packages/aigraph/NodeRegistry.h"

#include "platform/engine/core/Errors.h"

namespace aigraph {

NodeRegistry& NodeRegistry::Shared() {
    static NodeRegistry shared;
    return shared;
}

const NodeDescriptor& NodeRegistry::Store(std::unique_ptr<NodeDescriptor> descriptor) {
    auto it = byName_.find(descriptor->name);
    if (it != byName_.end()) {
        if (it->second->type != descriptor->type)
            throw engine::EngineError("AI graph node type '" + descriptor->name + "' is registered twice");
        return *it->second;
    }
    const std::string name = descriptor->name;
    return *byName_.emplace(name, std::move(descriptor)).first->second;
}

const NodeDescriptor* NodeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<const NodeDescriptor*> NodeRegistry::All() const {
    std::vector<const NodeDescriptor*> all;
    for (const auto& [name, descriptor] : byName_) all.push_back(descriptor.get());
    return all;
}

}  // namespace aigraph
