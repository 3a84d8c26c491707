/*
 * Describes the registered component and AI graph node types as one JSON value, and prints such a
 * value as text. Defaults are found by making an instance of a type and reading its fields, after
 * which the instance is dropped. The printing half works from the JSON alone, so a key renamed
 * where entries are built must be renamed where they are printed.
 */
#include "TypeCatalog.h"

#include <algorithm>
#include <ostream>

namespace brontovex {

namespace {

using engine::Json;

// The editor fields of a layout; defaults are read from owner, or null without one.
Json Fields(const engine::TypeLayout& layout, const void* owner) {
    Json fields = Json::array();
    for (const auto& field : layout.fields) {
        if (!field->editable()) continue;
        Json entry = {{"name", field->name()}, {"type", field->TypeName()}, {"default", owner ? field->Write(owner) : Json()}};
        // The key is present only for fields with named values; PrintFields tests for it before
        // printing the choices.
        if (const auto names = field->ValueNames(); !names.empty()) entry["values"] = names;
        fields.push_back(std::move(entry));
    }
    return fields;
}

Json ComponentEntry(const engine::ComponentDescriptor& type) {
    Json methods = Json::array();
    for (const auto& method : type.layout.methods) methods.push_back({{"name", method.name}, {"parameters", method.parameterTypes}});
    Json entry = {{"name", type.name}, {"base", type.baseName}, {"methods", methods}};
    // A type without an `add` function cannot be instantiated, so its fields are listed with no
    // owner to read from.
    if (!type.add) {
        entry["fields"] = Fields(type.layout, nullptr);
        return entry;
    }
    // Each type gets an object of its own, so no component added for another type is on it. The
    // defaults are copied into the JSON before the object goes out of scope.
    engine::GameObject scratch("defaults");
    engine::Component& component = type.add(scratch);
    entry["fields"] = Fields(type.layout, type.cast(component));
    return entry;
}

Json NodeEntry(const aigraph::NodeDescriptor& node, const engine::ComponentRegistry& components) {
    const engine::ComponentDescriptor* added = aigraph::AddedComponentType(node, components);
    // Kept in a local because the field owner is taken from this node and must stay valid while
    // Fields reads it.
    const std::unique_ptr<aigraph::AIGraphNode> made = node.create();
    // A kind other than Action is written as "decision", so a new kind would need a case here.
    return {{"name", node.name},
            {"kind", node.kind == aigraph::NodeKind::Action ? "action" : "decision"},
            {"component", added ? Json(added->name) : Json()},
            {"fields", Fields(node.layout, node.fieldOwner(*made))}};
}

void PrintFields(const Json& fields, std::ostream& out) {
    if (fields.empty()) out << "    (no editor fields)\n";
    for (const Json& field : fields) {
        out << "    " << field["name"].get<std::string>() << ": " << field["type"].get<std::string>();
        // dump() prints any kind of JSON value, and leaves strings in quotes: a float shows as =
        // 3.5, a text as = "abc".
        if (!field["default"].is_null()) out << " = " << field["default"].dump();
        if (field.contains("values")) {
            std::string names;
            // The separator goes before each name but the first: A, B and C print as (A | B | C).
            for (const Json& name : field["values"]) names += (names.empty() ? "" : " | ") + name.get<std::string>();
            out << "  (" << names << ")";
        }
        out << '\n';
    }
}

}  // namespace

Json TypeCatalog(const engine::ComponentRegistry& components, const aigraph::NodeRegistry& nodes) {
    std::vector<const engine::ComponentDescriptor*> types = components.All();
    // Sorts the pointers by the name they point to; the descriptors stay where they are. Nodes are
    // not sorted here but keep the order in which their registry returns them.
    std::ranges::sort(types, {}, &engine::ComponentDescriptor::name);
    Json componentList = Json::array();
    for (const engine::ComponentDescriptor* type : types) componentList.push_back(ComponentEntry(*type));
    Json nodeList = Json::array();
    for (const aigraph::NodeDescriptor* node : nodes.All()) nodeList.push_back(NodeEntry(*node, components));
    return {{"components", componentList}, {"nodes", nodeList}};
}

// On a const value nlohmann's operator[] requires the key to exist, so the catalog must have the
// shape TypeCatalog gives it.
void PrintTypeCatalog(const Json& catalog, std::ostream& out) {
    out << "Components (" << catalog["components"].size() << ")\n";
    for (const Json& type : catalog["components"]) {
        out << "  " << type["name"].get<std::string>();
        // An empty base name means there is no base to show, so the " : " is left out with it.
        if (!type["base"].get<std::string>().empty()) out << " : " << type["base"].get<std::string>();
        out << '\n';
        PrintFields(type["fields"], out);
        for (const Json& method : type["methods"]) {
            std::string parameters;
            for (const Json& p : method["parameters"]) parameters += (parameters.empty() ? "" : ", ") + p.get<std::string>();
            out << "    " << method["name"].get<std::string>() << "(" << parameters << ")\n";
        }
    }
    out << "\nAI graph nodes (" << catalog["nodes"].size() << ")\n";
    for (const Json& node : catalog["nodes"]) {
        out << "  " << node["name"].get<std::string>() << "  " << node["kind"].get<std::string>() << " adding "
            << (node["component"].is_null() ? std::string("an unregistered component") : node["component"].get<std::string>()) << '\n';
        PrintFields(node["fields"], out);
    }
}

}  // namespace brontovex
