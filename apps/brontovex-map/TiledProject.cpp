/*
 * Turns the prefabs under the assets folder into the text of a Tiled project. The prefab files are
 * found and sorted, each loaded prefab becomes a list of properties holding its own values, and
 * each field is mapped to a Tiled property type or dropped. Enums met on the way gather in one map
 * shared by all prefabs, so the classes must be collected before the list of types, which puts
 * enums first, can be written.
 */
#include "TiledProject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/physics/Layers.h"
#include "platform/engine/scene/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace brontovex {

namespace {

using engine::Json;

// Relative to the assets folder, and also the start of each class name, since a class is named by
// its path from there.
constexpr const char* kPrefabFolder = "prefabs";

// A colour field's [r, g, b, a] as Tiled writes colours: "#AARRGGBB".
std::string TiledColor(const Json& rgba) {
    // Clamping comes before scaling so that the result fits two hex digits: 0.5 gives 127.5,
    // rounded to 128, or 80 in hex, and 1.7 gives ff.
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned>(std::lround(std::clamp(rgba.at(i).get<double>(), 0.0, 1.0) * 255.0));
    };
    // Room for '#', eight hex digits and the closing null.
    char text[10];
    // Alpha moves from last place to first: [1, 0.5, 0, 1] becomes "#ffff8000".
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(3), byte(0), byte(1), byte(2));
    return text;
}

// The member a Tiled property of this field becomes, or none when no Tiled property type can
// hold the field (vectors, layer masks, lists, records). Enums are collected in enums.
std::optional<Json> Member(const std::string& name, const engine::FieldAccessor& field, const void* owner,
                           std::map<std::string, std::vector<std::string>>& enums) {
    const std::string type = field.TypeName();
    const Json value = field.Write(owner);
    // For these four the field's own type name is also the name Tiled uses, so it is passed
    // through unchanged.
    if (type == "bool" || type == "int" || type == "float" || type == "string")
        return Json{{"name", name}, {"type", type}, {"value", value}};
    if (type == "Color") return Json{{"name", name}, {"type", "color"}, {"value", TiledColor(value)}};
    // A reference names a Tiled object by id; a prefab's own references have none.
    if (type.starts_with("Ref<")) return Json{{"name", name}, {"type", "object"}, {"value", 0}};
    if (std::vector<std::string> names = field.ValueNames(); !names.empty()) {
        // emplace leaves a type that is already in the map alone, so an enum used by several
        // fields or prefabs is listed once. The "propertyType" below must be this same key, as it
        // ties the member to the enum by name.
        enums.emplace(type, std::move(names));
        return Json{{"name", name}, {"type", "string"}, {"propertyType", type}, {"value", value}};
    }
    return std::nullopt;
}

// The members of a prefab's class, sorted by name as Tiled keeps them.
Json PrefabMembers(const engine::GameObject& prefab, engine::Engine& engine, std::map<std::string, std::vector<std::string>>& enums) {
    // These three belong to the game object itself and have no dot in their names, unlike the
    // "Type.field" members of its components.
    std::vector<Json> members = {
        {{"name", "active"}, {"type", "bool"}, {"value", prefab.activeSelf()}},
        {{"name", "layer"}, {"type", "string"}, {"value", engine.layers().LayerToName(prefab.layer())}},
        {{"name", "tag"}, {"type", "string"}, {"value", prefab.tag()}},
    };
    const engine::ComponentRegistry& registry = engine.registry();
    for (const auto& component : prefab.components()) {
        const engine::ComponentDescriptor* type = registry.FindExact(*component);
        if (!type || component.get() == &prefab.transform()) continue;
        // "Type.field" sets the first component that is a Type; a later one cannot be reached.
        const auto first = std::ranges::find_if(prefab.components(), [&](const auto& c) { return type->isInstance(*c); });
        // The search covers the component itself, so it finds at least that one and the iterator
        // can be dereferenced.
        if (first->get() != component.get()) continue;
        const void* owner = type->cast(*component);
        for (const auto& field : type->layout.fields)
            if (field->editable())
                if (auto member = Member(type->name + "." + field->name(), *field, owner, enums)) members.push_back(std::move(*member));
    }
    std::ranges::sort(members, {}, [](const Json& m) { return m["name"].get<std::string>(); });
    return members;
}

// Searches subfolders too. Without a prefab folder the list is empty, and the project then has no
// classes. generic_string writes '/' on every platform, so class names do not depend on where the
// tool ran.
std::vector<std::string> PrefabPaths(const std::filesystem::path& assets) {
    std::vector<std::string> paths;
    const std::filesystem::path folder = assets / kPrefabFolder;
    if (!std::filesystem::is_directory(folder)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(std::filesystem::relative(entry.path(), assets).generic_string());
    // A directory iterator promises no order; sorting keeps the classes and their ids the same
    // from run to run.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::string TiledProjectText(engine::Engine& engine) {
    std::map<std::string, std::vector<std::string>> enums;
    // Filled completely before any output is built, so an error from loading a prefab ends the
    // call with no text.
    std::vector<std::pair<std::string, Json>> classes;
    for (const std::string& path : PrefabPaths(engine.assetsRoot()))
        classes.emplace_back(path, PrefabMembers(engine.assets().LoadPrefab(engine.assetsRoot() / path), engine, enums));

    Json types = Json::array();
    // Ids start at 1 and run on from the enums into the classes: with two enums the first class is
    // 3. A new enum therefore shifts the id of every class, but members refer to enums by name and
    // stay valid.
    int id = 0;
    for (const auto& [name, values] : enums)
        types.push_back(
            {{"id", ++id}, {"name", name}, {"type", "enum"}, {"storageType", "string"}, {"values", values}, {"valuesAsFlags", false}});
    for (auto& [name, members] : classes)
        types.push_back({{"id", ++id},
                         {"name", name},
                         {"type", "class"},
                         {"useAs", Json::array({"object"})},
                         {"color", "#ffa0a0a4"},
                         {"drawFill", true},
                         {"members", std::move(members)}});
    const Json project = {{"automappingRulesFile", ""},
                          {"commands", Json::array()},
                          {"extensionsPath", "extensions"},
                          {"folders", Json::array({"."})},
                          {"propertyTypes", types}};
    return project.dump(4) + "\n";
}

}  // namespace brontovex
