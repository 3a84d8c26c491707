#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class GameObject;
class Scene;

// The object tree of the running scenes as JSON, for inspecting a level while it runs:
//
//   { "scene": "Name",
//     "objects": [ { "name", "id" (when the scene file gave one), "active", "activeInHierarchy",
//                    "tag", "layer" (its name, or its number when unnamed), "position" (world),
//                    "localPosition", "rotation", "scale" (local),
//                    "components": [ { "type", "enabled" (behaviours), "fields": { ... } } ],
//                    "children": [ ... ] } ],
//     "persistent": [ ...objects that outlive scene loads... ] }
//
// Fields are every editor field and read-only value a component type declares, in declaration
// order, written by the same codecs as scene data, so every registered type prints without code
// of its own. Inactive objects are included.
class ObjectTreeJson {
public:
    static nlohmann::ordered_json Write(Engine& engine);
    static nlohmann::ordered_json WriteObject(const GameObject& object, Engine& engine, const Scene* idsFrom);
};

}  // namespace engine
