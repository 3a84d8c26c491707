/*
 * Gives scripted steps their access to a running engine: it finds objects and components by text,
 * reads and writes their fields through the registered type layouts, and emits output lines
 * stamped with the frame. Text paths are taken apart in ReadValue, which resolves the object, then
 * the component, then the field, and lets Navigate descend into the printed JSON. Writes and calls
 * go through a LoadContext built from the active scene, so references in their values can name
 * objects by id. Bad names and paths end in a ScenarioError, which the runner turns into a log
 * line.
 */
#include "platform/engine/scenario/ScenarioContext.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scenario/ScenarioExtensions.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"

namespace engine {

namespace {

// Walks ".name" and "[i]" segments into a printed value.
Json Navigate(Json value, std::string_view rest, const std::string& path) {
    // Each pass consumes one segment, so "[2].count" first takes element 2 and leaves ".count",
    // then takes member "count" and ends with an empty rest. An empty rest from the start returns
    // the whole value.
    while (!rest.empty()) {
        if (rest.front() == '.') {
            rest.remove_prefix(1);
            const auto end = rest.find_first_of(".[");
            const std::string key(rest.substr(0, end));
            if (!value.is_object() || !value.contains(key)) throw ScenarioError(path + ": no member '" + key + "'");
            // The member is copied out before the assignment, because it lives inside the value
            // being replaced.
            value = Json(value[key]);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        } else if (rest.front() == '[') {
            const auto close = rest.find(']');
            if (close == std::string_view::npos) throw ScenarioError(path + ": unclosed '['");
            std::size_t index = 0;
            try {
                // stoul throws on text without digits and on numbers too large for its type; both
                // come out as the same path error.
                index = std::stoul(std::string(rest.substr(1, close - 1)));
            } catch (const std::exception&) {
                throw ScenarioError(path + ": bad index");
            }
            if (!value.is_array() || index >= value.size())
                throw ScenarioError(path + ": index " + std::to_string(index) + " is out of range");
            value = Json(value[index]);
            rest.remove_prefix(close + 1);
        } else {
            throw ScenarioError(path + ": cannot read '" + std::string(rest) + "'");
        }
    }
    return value;
}

}  // namespace

// The engine and the extensions are kept by reference, so both must outlive the context; the paths
// and the output callback are owned.
ScenarioContext::ScenarioContext(Engine& engine, const ScenarioExtensions& extensions, std::filesystem::path scenarioFile,
                                 std::filesystem::path dataDir, Output output)
    : engine_(engine),
      extensions_(extensions),
      scenarioFile_(std::move(scenarioFile)),
      dataDir_(std::move(dataDir)),
      output_(std::move(output)) {}

std::int64_t ScenarioContext::frame() const { return engine_.frame(); }

// Insertion order is kept by ordered_json, which is why "frame" is put in first. A line that
// carries its own "frame" key overwrites that value but keeps its first place.
void ScenarioContext::Emit(const nlohmann::ordered_json& line) const {
    nlohmann::ordered_json out = {{"frame", frame()}};
    for (const auto& [key, value] : line.items()) out[key] = value;
    output_(out);
}

GameObject& ScenarioContext::ResolveObject(const Json& name) const {
    if (!name.is_string()) throw ScenarioError("an object is named by a string, got " + JsonKind(name));
    const std::string text = name.get<std::string>();
    // Ids win over paths: a text that matches an id in the active scene never reaches the path
    // search, which goes through the loaded scenes in order and takes the first match.
    if (GameObject* byId = engine_.scenes().activeScene().FindById(text)) return *byId;
    for (Scene* scene : engine_.LoadedScenes())
        if (GameObject* byPath = scene->FindByPath(text)) return *byPath;
    throw ScenarioError("no object '" + text + "'");
}

// An unregistered type name and a registered type that the object lacks give different errors, so
// a typo can be told from a missing component.
Component& ScenarioContext::ResolveComponent(GameObject& object, const std::string& typeName) const {
    const ComponentDescriptor* type = engine_.registry().Find(typeName);
    if (!type) throw ScenarioError("unknown component type '" + typeName + "'");
    for (const auto& c : object.components())
        if (type->isInstance(*c)) return *c;
    throw ScenarioError("'" + object.Path() + "' has no " + typeName);
}

LoadContext ScenarioContext::SceneContext() const {
    // References in scripted values name objects of the active scene by their ids.
    LoadContext context(scenarioFile_, engine_);
    // Entries whose object is no longer live are skipped, so their ids are not declared to the
    // context.
    for (const auto& [id, object] : engine_.scenes().activeScene().ids())
        if (GameObject* live = object.get()) context.DeclareId(id, *live);
    return context;
}

// The order matters: fields are applied first, then the fixups run, and OnValidate comes last so
// that it sees the finished values. Only the named field is in the JSON handed to ApplyFields.
void ScenarioContext::SetField(Component& component, const std::string& field, const Json& value) {
    const ComponentDescriptor* type = engine_.registry().FindExact(component);
    if (!type) throw ScenarioError("the component is not a registered type");
    LoadContext context = SceneContext();
    SceneLoader::ApplyFields(component, Json{{field, value}}, context);
    context.RunFixups();
    component.OnValidate();
}

Json ScenarioContext::CallMethod(Component& component, const std::string& method, const Json& arguments) {
    const ComponentDescriptor* type = engine_.registry().FindExact(component);
    const MethodInfo* info = nullptr;
    // Climbs from the component's exact type through its base names, so the most derived
    // declaration of a method wins. The walk ends at an empty base name or at a base that is not
    // registered; a null exact type skips it and falls into the error below.
    for (const ComponentDescriptor* t = type; t && !info; t = t->baseName.empty() ? nullptr : engine_.registry().Find(t->baseName))
        info = t->layout.FindMethod(method);
    if (!info) throw ScenarioError((type ? type->name : std::string("the component")) + " has no method '" + method + "'");
    LoadContext context = SceneContext();
    try {
        return info->invoke(type->cast(component), arguments, context);
    } catch (const FieldError& e) {
        // Only argument and field errors are rewritten with the method name; other exceptions pass
        // through unchanged.
        throw ScenarioError(method + ": " + e.what());
    }
}

// Registered prefixes are tried before the built-in forms, so a prefix hides an object path that
// starts with the same text. After that a colon selects the component form, and what remains is an
// object property.
Json ScenarioContext::ReadValue(const std::string& path) {
    std::string rest;
    if (const ScenarioExtensions::ValueReader* reader = extensions_.FindValuePrefix(path, rest)) return (*reader)(rest, *this);
    if (path == "scene") return engine_.scenes().activeScene().name();
    if (path == "time") return FloatJson(Time::time());
    const auto colon = path.find(':');
    if (colon != std::string::npos) {
        const std::string objectName = path.substr(0, colon);
        const std::string rest = path.substr(colon + 1);
        const auto dot = rest.find('.');
        if (dot == std::string::npos) throw ScenarioError(path + ": expected OBJECT:Component.field");
        GameObject& object = ResolveObject(objectName);
        Component& component = ResolveComponent(object, rest.substr(0, dot));
        const ComponentDescriptor* type = engine_.registry().Find(rest.substr(0, dot));
        // For "player:Health.items[2].count" the text after the colon has its dot at 6 and the
        // next delimiter at 12, so the field name is the 5 characters "items" and "[2].count" is
        // left for Navigate.
        const auto fieldEnd = rest.find_first_of(".[", dot + 1);
        const std::string fieldName = rest.substr(dot + 1, fieldEnd == std::string::npos ? std::string::npos : fieldEnd - dot - 1);
        const ComponentDescriptor* exact = engine_.registry().FindExact(component);
        // The exact type's layout is searched first, so a path that names a base type can still
        // read a field declared by the derived one. The layout of the type named in the path is
        // the fallback. The owner pointer is cast by the same descriptor that supplied the field,
        // since the accessor expects that type.
        const FieldAccessor* field = exact ? exact->layout.FindField(fieldName) : nullptr;
        const void* owner = field ? exact->cast(component) : nullptr;
        if (!field) {
            field = type->layout.FindField(fieldName);
            owner = type->cast(component);
        }
        if (!field) throw ScenarioError(path + ": " + rest.substr(0, dot) + " has no field or value '" + fieldName + "'");
        return Navigate(field->Write(owner), fieldEnd == std::string::npos ? std::string_view{} : std::string_view(rest).substr(fieldEnd),
                        path);
    }
    // The last dot splits object from property, so object names may contain dots themselves:
    // "door.left.layer" reads "layer" of "door.left".
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) throw ScenarioError("'" + path + "' is not a value path");
    GameObject& object = ResolveObject(path.substr(0, dot));
    const std::string property = path.substr(dot + 1);
    if (property == "activeSelf") return object.activeSelf();
    if (property == "activeInHierarchy") return object.activeInHierarchy();
    if (property == "position") return FieldCodec<Vector3>::Write(object.transform().position());
    if (property == "localPosition") return FieldCodec<Vector3>::Write(object.transform().localPosition());
    if (property == "rotation") return FloatJson(object.transform().rotation());
    if (property == "layer") return object.layer();
    if (property == "name") return object.name();
    if (property == "tag") return object.tag();
    if (property == "path") return object.Path();
    throw ScenarioError(path + ": objects have no property '" + property + "'");
}

}  // namespace engine
