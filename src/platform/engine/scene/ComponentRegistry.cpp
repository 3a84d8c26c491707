/*
 * Keeps one heap-allocated descriptor per component type and finds it by name or by type index.
 * Add fills a descriptor and passes it to Store, which takes ownership and links it into both
 * indexes; Find and FindExact return null for an unregistered type.
 */
#include "platform/engine/scene/ComponentRegistry.h"

#include "platform/engine/core/Errors.h"

namespace engine {

Json ComponentDescriptor::Defaults() const {
    Json defaults = Json::object();
    if (!add) return defaults;
    // Defaults are read off a real component on a throwaway object. A type without add, such as an
    // abstract one, yields an empty object.
    GameObject scratch("defaults");
    Component& component = add(scratch);
    // Fields are read from the registered type's own address, which may differ from the Component
    // address.
    const void* owner = cast(component);
    for (const auto& field : layout.fields)
        if (field->editable()) defaults[field->name()] = field->Write(owner);
    return defaults;
}

ComponentDescriptor& ComponentRegistry::Store(std::unique_ptr<ComponentDescriptor> descriptor) {
    if (byName_.contains(descriptor->name)) throw EngineError("component type '" + descriptor->name + "' is registered twice");
    ComponentDescriptor& stored = *descriptor;
    byName_.emplace(stored.name, &stored);
    // Indexes skipped by the growth hold null, which FindExact returns as "not registered".
    if (stored.typeIndex >= byTypeIndex_.size()) byTypeIndex_.resize(stored.typeIndex + 1, nullptr);
    byTypeIndex_[stored.typeIndex] = &stored;
    types_.push_back(std::move(descriptor));
    return stored;
}

const ComponentDescriptor* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentDescriptor* ComponentRegistry::FindExact(const Component& component) const {
    const std::uint32_t index = component.typeIndex();
    return index < byTypeIndex_.size() ? byTypeIndex_[index] : nullptr;
}

std::vector<const ComponentDescriptor*> ComponentRegistry::All() const {
    std::vector<const ComponentDescriptor*> all;
    for (const auto& t : types_) all.push_back(t.get());
    return all;
}

}  // namespace engine
