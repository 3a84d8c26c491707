/*
 * Turns live objects into ordered JSON by walking down from each root. Write covers the active and
 * the persistent scene and hands their roots to WriteObject, which calls itself for children and
 * ComponentJson for components. Keys come out in the order the code assigns them, because
 * ordered_json keeps insertion order.
 */
#include "platform/engine/scene/ObjectTreeJson.h"

#include <exception>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/FieldCodec.h"
#include "platform/engine/scene/SceneManager.h"

namespace engine {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The id a scene file gave the object, or empty.
std::string IdOf(const GameObject& object, const Scene* scene) {
    // Without a scene there are no ids to search, and the caller then leaves out the "id" key.
    if (!scene) return {};
    // The scene maps ids to objects and not the reverse, so this is a linear scan, repeated for
    // each object written with a scene.
    for (const auto& [id, ref] : scene->ids())
        if (ref.get() == &object) return id;
    return {};
}

OrderedJson ComponentJson(Component& component, const ComponentRegistry& registry) {
    OrderedJson out = OrderedJson::object();
    const ComponentDescriptor* type = registry.FindExact(component);
    out["type"] = type ? type->name : ReadableTypeName(typeid(component));
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) out["enabled"] = behaviour->enabled();
    // A type the registry does not know still shows its name and, for a behaviour, its enabled
    // flag. It gets no "fields" key, since the field list comes from the descriptor.
    if (!type) return out;
    OrderedJson fields = OrderedJson::object();
    const void* owner = type->cast(component);
    // The try sits inside the loop, so one field that throws becomes its message in angle brackets
    // and the remaining fields are still written.
    for (const auto& field : type->layout.fields) {
        // A read-only value may be computed from state that is not there yet; that is shown, not fatal.
        try {
            fields[field->name()] = OrderedJson(field->Write(owner));
        } catch (const std::exception& e) {
            fields[field->name()] = std::string("<") + e.what() + ">";
        }
    }
    out["fields"] = std::move(fields);
    return out;
}

}  // namespace

OrderedJson ObjectTreeJson::WriteObject(const GameObject& object, Engine& engine, const Scene* idsFrom) {
    OrderedJson out = OrderedJson::object();
    out["name"] = object.name();
    if (const std::string id = IdOf(object, idsFrom); !id.empty()) out["id"] = id;
    out["active"] = object.activeSelf();
    out["activeInHierarchy"] = object.activeInHierarchy();
    out["tag"] = object.tag();
    const std::string& layerName = engine.layers().LayerToName(object.layer());
    // An empty name means the layer has none: layer 9 without a name is written as the number 9, a
    // named layer as a string.
    out["layer"] = layerName.empty() ? OrderedJson(object.layer()) : OrderedJson(layerName);
    const Transform& transform = object.transform();
    out["position"] = OrderedJson(FieldCodec<Vector3>::Write(transform.position()));
    out["localPosition"] = OrderedJson(FieldCodec<Vector3>::Write(transform.localPosition()));
    out["rotation"] = OrderedJson(FieldCodec<float>::Write(transform.rotation()));
    out["scale"] = OrderedJson(FieldCodec<Vector3>::Write(transform.localScale()));
    OrderedJson components = OrderedJson::array();
    // The transform is in the component list too, but its values are already written above as keys
    // of the object itself.
    for (const auto& component : object.components())
        if (component.get() != &transform) components.push_back(ComponentJson(*component, engine.registry()));
    out["components"] = std::move(components);
    OrderedJson children = OrderedJson::array();
    // The same idsFrom goes down the whole tree, so children get their ids from the scene the root
    // was written with.
    for (const auto& child : object.children()) children.push_back(WriteObject(*child, engine, idsFrom));
    out["children"] = std::move(children);
    return out;
}

OrderedJson ObjectTreeJson::Write(Engine& engine) {
    Scene& active = engine.scenes().activeScene();
    OrderedJson out = OrderedJson::object();
    out["scene"] = active.name();
    OrderedJson objects = OrderedJson::array();
    for (const auto& root : active.roots()) objects.push_back(WriteObject(*root, engine, &active));
    out["objects"] = std::move(objects);
    OrderedJson persistent = OrderedJson::array();
    // The null scene means that persistent objects and their children are written without "id".
    for (const auto& root : engine.scenes().persistentScene().roots()) persistent.push_back(WriteObject(*root, engine, nullptr));
    out["persistent"] = std::move(persistent);
    return out;
}

}  // namespace engine
