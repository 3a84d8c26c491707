/*
 * Copies an object tree in two passes. CopyStructure walks the tree from the top down, creates the
 * objects and their components, and records each original with its copy in a CloneMap and each
 * component also in a list of pairs. Clone then goes through the pairs and copies the field
 * values, handing the finished map to each field so that it can redirect references.
 */
#include "platform/engine/scene/ObjectCloner.h"

#include <vector>

#include "platform/engine/core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

struct ComponentPair {
    const ComponentDescriptor* type;
    const Component* original;
    Component* copy;
};

std::unique_ptr<GameObject> CopyStructure(const GameObject& original, const ComponentRegistry& registry, CloneMap& map,
                                          std::vector<ComponentPair>& pairs) {
    auto copy = std::make_unique<GameObject>(original.name());
    copy->set_tag(original.tag());
    copy->set_layer(original.layer());
    copy->SetActive(original.activeSelf());
    Transform& transform = copy->transform();
    transform.set_localPosition(original.transform().localPosition());
    transform.set_localRotation(original.transform().localRotation());
    transform.set_localScale(original.transform().localScale());
    map.Add(original, *copy);
    map.Add(original.transform(), transform);

    for (const auto& component : original.components()) {
        // A new GameObject already has a transform, whose values were set above, so it is not
        // added a second time.
        if (component.get() == &original.transform()) continue;
        const Component& source = *component;
        const ComponentDescriptor* type = registry.FindExact(source);
        // The whole copy is given up rather than made without the component; the partial tree
        // belongs to unique_ptrs and is freed by the throw.
        if (!type || !type->add)
            throw EngineError("cannot copy '" + original.name() + "': its component " + ReadableTypeName(typeid(source)) +
                              " is not a registered type");
        Component& added = type->add(*copy);
        if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
            static_cast<Behaviour&>(added).set_enabled(behaviour->enabled());
        map.Add(*component, added);
        pairs.push_back({type, component.get(), &added});
    }
    for (const auto& child : original.children()) copy->AdoptChild(CopyStructure(*child, registry, map, pairs));
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> ObjectCloner::Clone(const GameObject& original, const ComponentRegistry& registry) {
    CloneMap map;
    std::vector<ComponentPair> pairs;
    auto copy = CopyStructure(original, registry, map, pairs);
    // Fields wait until the whole tree exists: while a root's components are being added, its
    // children are not in the map yet, so a reference from the root to a child could not be found.
    for (const auto& [type, from, to] : pairs) {
        const void* source = type->cast(const_cast<Component&>(*from));
        void* destination = type->cast(*to);
        for (const auto& field : type->layout.fields) field->Copy(source, destination, map);
    }
    return copy;
}

}  // namespace engine
