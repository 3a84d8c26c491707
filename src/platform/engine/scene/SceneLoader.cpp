/*
 * Turns scene JSON into a tree of GameObjects, checking keys and value kinds on the way and
 * stopping at the first fault. LoadSceneFile parses the file and hands each root to BuildObject,
 * which recurses into children and passes components through ApplyComponent to ApplyFields; the
 * context's fixups run last. One LoadContext travels through these calls, and the scopes taken
 * from InField and InObject tell it which place Fail should report, so a scope has to outlive the
 * checks it describes. Lower helpers throw FieldError without a location; the handlers here pass
 * its text on to context.Fail.
 */
#include "platform/engine/scene/SceneLoader.h"

#include <algorithm>
#include <set>
#include <type_traits>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/JsonFile.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCloner.h"
#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/SourceFileRecorder.h"
#include "platform/engine/scene/TiledMap.h"
#include "platform/engine/scene/TiledMapLoader.h"

namespace engine {

namespace {

// BuildObject refuses a key outside this set, so a new object key must be added here as well as
// read there. A misspelt "postion" then stops the load instead of being ignored.
const std::set<std::string, std::less<>> kObjectKeys = {"id",       "name",  "tag",    "layer",      "active",  "position",
                                                        "rotation", "scale", "prefab", "components", "children"};
// Field values belong under "fields"; a field name written beside "type" is refused.
const std::set<std::string, std::less<>> kComponentKeys = {"type", "enabled", "fields"};

// Needs a V that can be default-constructed, because the codec fills in an existing value.
template <class V>
V ReadValue(const Json& value, LoadContext& context, const char* key) {
    // Opened before the try block, so that it is still open when the handler calls Fail.
    auto scope = context.InField(key);
    V out{};
    try {
        FieldCodec<V>::Read(out, value, context);
    } catch (const FieldError& e) {
        context.Fail(e.what());
    }
    return out;
}

// Runs a setter that refuses values out of range (ArgumentError), reporting a refusal at the field.
template <class Set>
void SetChecked(LoadContext& context, const char* key, Set&& set) {
    auto scope = context.InField(key);
    try {
        set();
    } catch (const ArgumentError& e) {
        context.Fail(e.what());
    }
}

// Accepts a layer name or its number and returns the number.
int ReadLayer(const Json& value, LoadContext& context) {
    auto scope = context.InField("layer");
    if (value.is_string()) {
        const int layer = context.engine().layers().NameToLayer(value.get<std::string>());
        if (layer < 0) context.Fail("no layer is named '" + value.get<std::string>() + "'");
        return layer;
    }
    // The kind is tested first, since converting a non-number would throw a JSON error without a
    // location. 31 passes; 32, -1 and 2.5 are refused.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 31)
        context.Fail("expected a layer name or a number 0-31, got " + value.dump());
    return value.get<int>();
}

// On a plain object each entry adds a component. On a prefab's copy an entry first looks for a
// component of exactly that type and changes it, adding one just when there is none.
void ApplyComponent(GameObject& object, const Json& spec, bool fromPrefab, LoadContext& context) {
    if (!spec.is_object()) context.Fail("a component must be an object, got " + JsonKind(spec));
    for (const auto& [key, value] : spec.items())
        if (!kComponentKeys.contains(key)) context.Fail("a component has no key \"" + key + "\"");
    if (!spec.contains("type") || !spec["type"].is_string()) context.Fail("a component needs a \"type\" name");
    const std::string typeName = spec["type"].get<std::string>();
    const ComponentDescriptor* type = context.engine().registry().Find(typeName);
    if (!type) context.Fail("unknown component type '" + typeName + "'");

    Component* component = nullptr;
    // There is no early exit, so with two components of the same type the last one is changed.
    if (fromPrefab)
        for (const auto& c : object.components())
            if (context.engine().registry().FindExact(*c) == type) component = c.get();
    if (!component) {
        // Abstract types are registered without an add function, which matters only when a
        // component has to be created.
        if (!type->add) context.Fail("component type '" + typeName + "' is abstract");
        component = &type->add(object);
    }
    if (spec.contains("enabled")) {
        auto scope = context.InField(typeName + ".enabled");
        // Only a Behaviour has the enabled switch, so the key is refused on other components even
        // when its value is true.
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!behaviour) context.Fail(typeName + " cannot be disabled");
        if (!spec["enabled"].is_boolean()) context.Fail("expected a boolean, got " + JsonKind(spec["enabled"]));
        behaviour->set_enabled(spec["enabled"].get<bool>());
    }
    if (spec.contains("fields")) SceneLoader::ApplyFields(*component, spec["fields"], context);
}

// Shared by the public readers. JsonFileError becomes SceneDataError, so callers handle one kind
// of fault; the filter has no effect on the ordered form.
template <class JsonType>
JsonType ParseJsonFile(const std::filesystem::path& file, const Json::parser_callback_t& filter = nullptr) {
    // Recorded before it is read, so that a file which fails to load is watched as well.
    SourceFileRecorder::Record(file);
    try {
        if constexpr (std::is_same_v<JsonType, Json>) return filter ? JsonFile::Read(file, filter) : JsonFile::Read(file);
        else return JsonFile::ReadOrdered(file);
    } catch (const JsonFileError& e) {
        throw SceneDataError(e.what());
    }
}

}  // namespace

Json SceneLoader::ReadJsonFile(const std::filesystem::path& file) { return ParseJsonFile<Json>(file); }

Json SceneLoader::ReadJsonFile(const std::filesystem::path& file, const Json::parser_callback_t& filter) {
    return ParseJsonFile<Json>(file, filter);
}

nlohmann::ordered_json SceneLoader::ReadOrderedJsonFile(const std::filesystem::path& file) {
    return ParseJsonFile<nlohmann::ordered_json>(file);
}

// Fields are written one at a time, so a fault in the third leaves the first two changed. During
// BuildObject that does not matter, because the unfinished object is dropped as the exception
// passes through.
void SceneLoader::ApplyFields(Component& component, const Json& fields, LoadContext& context) {
    const ComponentDescriptor* type = context.engine().registry().FindExact(component);
    if (!type) context.Fail("the component is not a registered type");
    if (!fields.is_object()) context.Fail("\"fields\" of " + type->name + " must be an object");
    // The accessors take an untyped pointer to the concrete type. The descriptor makes it, as the
    // address of the Component base could differ from it.
    void* owner = type->cast(component);
    for (const auto& [key, value] : fields.items()) {
        // Named before the lookup, so an unknown or read-only field is reported under its own name
        // too.
        auto scope = context.InField(type->name + "." + key);
        const FieldAccessor* field = type->layout.FindField(key);
        if (!field) context.Fail(type->name + " has no field '" + key + "'");
        if (!field->editable()) context.Fail("'" + key + "' is read-only");
        try {
            field->Read(owner, value, context);
        } catch (const FieldError& e) {
            context.Fail(e.what());
        }
    }
}

// Builds in a set order: prefab copy or new object, plain properties, components, listed children,
// then the map. Ownership stays in the returned pointer, so a fault at any step frees the part of
// the tree built here.
std::unique_ptr<GameObject> SceneLoader::BuildObject(const Json& spec, LoadContext& context) {
    if (!spec.is_object()) context.Fail("an object must be a JSON object, got " + JsonKind(spec));
    // Faults are reported under the name the object will have.
    std::string shownName = "GameObject";
    // Without a name, "prefabs/Raptor.json" is shown as "Raptor". A name that is not a string is
    // passed over here and reported when it is read below.
    if (spec.contains("name") && spec["name"].is_string()) shownName = spec["name"].get<std::string>();
    else if (spec.contains("prefab") && spec["prefab"].is_string())
        shownName = std::filesystem::path(spec["prefab"].get<std::string>()).stem().string();
    auto scope = context.InObject(shownName);
    for (const auto& [key, value] : spec.items())
        if (!kObjectKeys.contains(key)) context.Fail("an object has no key \"" + key + "\"");

    std::unique_ptr<GameObject> object;
    const bool fromPrefab = spec.contains("prefab");
    if (fromPrefab) {
        // Closed at the end of this block, so later faults are not placed under "prefab".
        auto field = context.InField("prefab");
        if (!spec["prefab"].is_string()) context.Fail("expected a prefab path");
        GameObject* prefab = nullptr;
        try {
            prefab = &context.LoadPrefab(spec["prefab"].get<std::string>());
        } catch (const FieldError& e) {
            context.Fail(e.what());
        }
        // The changes below go to this copy and leave the loaded prefab as it was.
        object = ObjectCloner::Clone(*prefab, context.engine().registry());
    } else {
        object = std::make_unique<GameObject>();
    }
    // From here on a missing key keeps what the copy or the new object already has, so a prefab's
    // copy needs to state only its differences.
    if (spec.contains("name")) object->set_name(ReadValue<std::string>(spec["name"], context, "name"));

    if (spec.contains("id")) {
        if (!spec["id"].is_string() || spec["id"].get<std::string>().empty()) context.Fail("\"id\" must be a non-empty string");
        context.DeclareId(spec["id"].get<std::string>(), *object);
    }
    if (spec.contains("tag")) object->set_tag(ReadValue<std::string>(spec["tag"], context, "tag"));
    if (spec.contains("layer")) object->set_layer(ReadLayer(spec["layer"], context));
    if (spec.contains("active")) object->SetActive(ReadValue<bool>(spec["active"], context, "active"));
    Transform& transform = object->transform();
    if (spec.contains("position")) {
        // Two steps for two kinds of fault: ReadValue reports a value of the wrong form,
        // SetChecked a well-formed one that the transform refuses. Rotation and scale do the same.
        const Vector3 position = ReadValue<Vector3>(spec["position"], context, "position");
        SetChecked(context, "position", [&] { transform.set_localPosition(position); });
    }
    if (spec.contains("rotation")) {
        const float rotation = ReadValue<float>(spec["rotation"], context, "rotation");
        SetChecked(context, "rotation", [&] { transform.set_localRotation(rotation); });
    }
    if (spec.contains("scale")) {
        // A single number scales evenly: 2 gives Vector3::one() * 2.
        const Json& scale = spec["scale"];
        const Vector3 scale3 =
            scale.is_number() ? Vector3::one() * ReadValue<float>(scale, context, "scale") : ReadValue<Vector3>(scale, context, "scale");
        SetChecked(context, "scale", [&] { transform.set_localScale(scale3); });
    }
    // A prefab's map was expanded when the prefab loaded; its copies keep those children.
    const bool placedMap = object->GetComponent<TiledMap>() != nullptr;
    if (spec.contains("components")) {
        const Json& components = spec["components"];
        if (!components.is_array()) context.Fail("\"components\" must be a list");
        for (const Json& component : components) {
            // Changing the copied component would leave the children of the earlier map in place.
            // Malformed entries fall through to ApplyComponent, which reports them.
            if (placedMap && component.is_object() && component.contains("type") && component["type"] == "TiledMap")
                context.Fail("the prefab places a map already; place another map on an object of its own");
            ApplyComponent(*object, component, fromPrefab, context);
        }
    }
    if (spec.contains("children")) {
        const Json& children = spec["children"];
        if (!children.is_array()) context.Fail("\"children\" must be a list");
        // Listed children are added to those a prefab brought; they do not change existing ones.
        for (const Json& child : children) object->AdoptChild(BuildObject(child, context));
    }
    // Waits until the components are applied, because the map's file name is one of their fields.
    if (TiledMap* map = object->GetComponent<TiledMap>(); map && !placedMap) {
        std::vector<std::filesystem::path> mapFiles;
        TiledMapLoader::Expand(*object, *map, context, mapFiles);
        for (const auto& file : mapFiles) LoadContext::RecordRead(file);
    }
    return object;
}

// Checks just the "scene" key, so a fault among the objects does not show here. No LoadContext is
// made, as that would need an engine.
std::string SceneLoader::ReadSceneName(const std::filesystem::path& file) {
    const Json data = ReadJsonFile(file);
    if (!data.is_object() || !data.contains("scene") || !data["scene"].is_string())
        throw SceneDataError(file.string() + ": a scene file needs a \"scene\" name");
    return data["scene"].get<std::string>();
}

LoadedSceneData SceneLoader::LoadSceneFile(const std::filesystem::path& file, Engine& engine) {
    // Opened before the first read, so the scene file itself is recorded.
    SourceFileRecorder recorder;
    const Json data = ReadJsonFile(file);
    LoadContext context(file, engine);
    if (!data.is_object()) context.Fail("a scene file must be a JSON object");
    for (const auto& [key, value] : data.items())
        if (key != "scene" && key != "objects") context.Fail("a scene file has no key \"" + key + "\"");
    if (!data.contains("scene") || !data["scene"].is_string()) context.Fail("a scene file needs a \"scene\" name");
    LoadedSceneData loaded;
    loaded.name = data["scene"].get<std::string>();
    loaded.file = file;
    if (data.contains("objects")) {
        if (!data["objects"].is_array()) context.Fail("\"objects\" must be a list");
        for (const Json& spec : data["objects"]) loaded.roots.push_back(BuildObject(spec, context));
    }
    // Runs once every root is built, so a fixup that looks up an id can find an object listed
    // later in the file.
    context.RunFixups();
    // Plain pointers into the trees that loaded.roots owns; they hold only while those objects
    // live.
    loaded.ids = context.ids();
    loaded.sourceFiles = recorder.files();
    return loaded;
}

}  // namespace engine
