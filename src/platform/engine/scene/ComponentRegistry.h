#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/TypeBuilder.h"

namespace engine {

// A component type known to scene data: its name, its registered base, how to add one to an
// object, its layout, and whether a given component is one (derived types included).
struct ComponentDescriptor {
    std::string name;
    std::string baseName;
    std::uint32_t typeIndex = 0;
    TypeLayout layout;
    Component& (*add)(GameObject&) = nullptr;
    bool (*isInstance)(Component&) = nullptr;
    // The address of the registered type's part of a component that is one.
    void* (*cast)(Component&) = nullptr;

    // The constructor defaults of every editor field.
    Json Defaults() const;
};

// Every component type that scene files, prefabs and scenarios may name. Registration is
// explicit: each subsystem has one function that adds its types.
class ComponentRegistry {
public:
    template <class T>
    ComponentDescriptor& Add(std::string name, std::string baseName = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        auto descriptor = std::make_unique<ComponentDescriptor>();
        descriptor->name = std::move(name);
        descriptor->baseName = std::move(baseName);
        descriptor->typeIndex = ComponentTypeIndex<T>();
        if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
            TypeBuilder<T> builder(descriptor->layout);
            T::Reflect(builder);
        }
        if constexpr (!std::is_abstract_v<T>) descriptor->add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        descriptor->isInstance = [](Component& c) { return IsComponentOf<T>(c.typeIndex(), &c); };
        descriptor->cast = [](Component& c) -> void* { return static_cast<T*>(&c); };
        return Store(std::move(descriptor));
    }

    [[nodiscard]] const ComponentDescriptor* Find(std::string_view name) const;
    // The descriptor of the component's own (most derived) registered type.
    [[nodiscard]] const ComponentDescriptor* FindExact(const Component& component) const;
    std::vector<const ComponentDescriptor*> All() const;

private:
    ComponentDescriptor& Store(std::unique_ptr<ComponentDescriptor> descriptor);

    std::vector<std::unique_ptr<ComponentDescriptor>> types_;
    std::map<std::string, ComponentDescriptor*, std::less<>> byName_;
    std::vector<ComponentDescriptor*> byTypeIndex_;
};

}  // namespace engine
