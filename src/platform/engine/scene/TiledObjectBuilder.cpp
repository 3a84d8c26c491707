/*
 * Turns the object layers of a map into clones of prefabs, in three passes over shared state.
 * DeclareLayer gathers ids, BuildLayer clones, overrides and places the objects of one layer, and
 * ResolveReferences sets the fields that refer to other objects. Every layer has to be declared
 * before the first is built, since ApplyOverride checks an object property against ids_ at once.
 * All layers have to be built before the references are resolved, since each object enters
 * context_ at the end of BuildObject. Faults leave through TiledLocation::Fail, which does not
 * return.
 */
#include "platform/engine/scene/TiledObjectBuilder.h"

#include <limits>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/scene/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCloner.h"
#include "platform/engine/scene/PathText.h"
#include "platform/engine/scene/TiledJson.h"
#include "platform/engine/scene/TiledProperties.h"

namespace engine {

namespace {

constexpr double kPixelLimit = 1e9;
constexpr long long kMaxObjectId = std::numeric_limits<int>::max();
// Reserved type: such an object is measured by ReadBounds and never looked up as a prefab.
constexpr const char* kBoundsType = "bounds";

// Tiled 1.8 writes an object's class as "type", later versions as "class".
std::string ObjectType(const TiledJson& json) {
    // Either key may carry the type, and both may when they agree. With neither, the result is
    // empty, which DeclareLayer lets pass and BuildObject refuses.
    const std::string type = json.String("type", ""), objectClass = json.String("class", "");
    if (!type.empty() && !objectClass.empty() && type != objectClass)
        json.where().Fail("the object's type '" + type + "' and class '" + objectClass + "' differ");
    return type.empty() ? objectClass : type;
}

}  // namespace

TiledObjectBuilder::TiledObjectBuilder(Engine& engine, const std::string& mapFile, Frame frame,
                                       std::vector<std::filesystem::path>& filesRead)
    : engine_(engine), context_(mapFile, engine), frame_(frame), filesRead_(filesRead) {}

void TiledObjectBuilder::DeclareLayer(const Json& layer, const TiledLocation& where) {
    const TiledJson json(layer, where);
    for (const Json& object : json.List("objects")) {
        if (!object.is_object()) where.InKey("objects").Fail("an object must be a JSON object, got " + JsonKind(object));
        const TiledJson spec(object, where.InKey("objects"));
        const long long id = spec.Int("id", 1, kMaxObjectId);
        // declaredIds_ holds the ids of all layers, the bounds object's included, so a duplicate
        // is found even between two layers.
        if (!declaredIds_.insert(id).second) where.InObject(id, spec.String("name", "")).Fail("another object has the same id");
        // The bounds object becomes no scene object, so its id stays out of ids_ and a property
        // that refers to it is refused.
        if (ObjectType(spec) != kBoundsType) ids_.insert(id);
    }
}

std::unique_ptr<GameObject> TiledObjectBuilder::BuildLayer(const Json& layer, const std::string& name, const TiledLocation& where) {
    // The empty list means that an object layer takes no custom properties: a single one is a
    // fault.
    TiledProperties::Read(layer, where).AllowOnly({}, where);
    auto built = std::make_unique<GameObject>(name);
    // BuildObject returns null for the bounds rectangle, which is kept in bounds_ and adds no
    // child.
    for (const Json& object : TiledJson(layer, where).List("objects"))
        if (auto child = BuildObject(object, where)) built->AdoptChild(std::move(child));
    return built;
}

void TiledObjectBuilder::ResolveReferences() { context_.RunFixups(); }

// Flips y about the map's height and scales both axes, in double until the final narrowing. With
// 16 pixels per unit and a map 320 pixels high, pixel (32, 304) becomes (2, 1, 0). pixelsPerUnit
// must not be zero.
Vector3 TiledObjectBuilder::ToLocal(double x, double y) const {
    return {static_cast<float>(x / frame_.pixelsPerUnit), static_cast<float>((frame_.mapPixelHeight - y) / frame_.pixelsPerUnit), 0.f};
}

void TiledObjectBuilder::ReadBounds(double x, double y, double width, double height, const TiledLocation& where) {
    if (bounds_) where.Fail("a map has at most one object of type \"bounds\"");
    // The negated comparisons refuse zero and negative sizes, and would refuse a NaN too.
    if (!(width > 0.0) || !(height > 0.0)) where.Fail("the bounds must be a rectangle with a width and a height");
    // The corners swap vertically: y + height is the lower edge in Tiled and so gives the smaller
    // world y. With 16 pixels per unit and a map 160 pixels high, a 320x160 rectangle at (0, 0)
    // gives min (0, 0) and max (20, 10).
    Vector3 min = ToLocal(x, y + height), max = ToLocal(x + width, y);
    try {
        RequireWithin("the bounds' corner", min, kMaxCoordinate);
        RequireWithin("the bounds' corner", max, kMaxCoordinate);
    } catch (const ArgumentError& e) {
        where.Fail(e.what());
    }
    bounds_ = std::pair{min, max};
}

// Resolves the path from the assets folder and returns the asset store's prefab, which callers
// must clone rather than change. Each kind of failure is rethrown at the object's type, so that
// the message leads to the map and not just to the prefab.
GameObject& TiledObjectBuilder::LoadPrefab(const std::string& path, const TiledLocation& where) {
    const TiledLocation at = where.InKey("type");
    try {
        const std::filesystem::path file = ResolveInsideFolder(engine_.assetsRoot(), engine_.assetsRoot(), path);
        // Recorded before loading, so the list names the file even when the prefab turns out to be
        // faulty. A prefab placed by several objects is listed once for each.
        filesRead_.push_back(file);
        return engine_.assets().LoadPrefab(file);
    } catch (const FieldError& e) {
        at.Fail(e.what());
    } catch (const SceneDataError& e) {
        at.Fail("cannot load the prefab '" + path + "': " + e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        at.Fail("cannot load the prefab '" + path + "': " + e.code().message());
    }
}

// Checks the object, clones its prefab, applies the properties, then places the clone at the
// bottom-centre of its rectangle. With 16 pixels per unit and a map 160 pixels high, a 32x48
// rectangle at (64, 80) has its bottom-centre at pixel (80, 128), which is (5, 2) in local units.
// A tile object with the same numbers already has its bottom at y 80 and lands on (5, 5).
std::unique_ptr<GameObject> TiledObjectBuilder::BuildObject(const Json& spec, const TiledLocation& layerWhere) {
    // Until the id and name are known, a fault can only point at the layer's list; `where` then
    // names the object itself.
    const TiledJson first(spec, layerWhere.InKey("objects"));
    const long long id = first.Int("id", 1, kMaxObjectId);
    const std::string name = first.String("name", "");
    const TiledLocation where = layerWhere.InObject(id, name);
    const TiledJson json(spec, where);
    if (json.Has("template")) where.Fail("object templates are not supported; detach the object from its template");
    for (const char* shape : {"polygon", "polyline", "text"})
        if (json.Has(shape)) where.Fail(std::string("a ") + shape + " object cannot place a prefab; use a point, a rectangle or a tile");
    if (json.Number("rotation", 1e6, 0.0) != 0.0) where.InKey("rotation").Fail("rotated objects are not supported");
    const double x = json.Number("x", kPixelLimit), y = json.Number("y", kPixelLimit);
    const double width = json.Number("width", kPixelLimit, 0.0), height = json.Number("height", kPixelLimit, 0.0);
    if (width < 0.0 || height < 0.0) where.Fail("an object's width and height are not negative");
    const std::string type = ObjectType(json);
    if (type == kBoundsType) {
        ReadBounds(x, y, width, height, where);
        return nullptr;
    }
    if (type.empty()) where.InKey("type").Fail("an object needs a type (class) naming its prefab, such as \"prefabs/raptor.json\"");

    GameObject& prefab = LoadPrefab(type, where);
    // Names, overrides and position are set on the clone, so other objects placed from the same
    // prefab are not affected.
    std::unique_ptr<GameObject> object = ObjectCloner::Clone(prefab, engine_.registry());
    if (!name.empty()) object->set_name(name);
    // Must stay a named variable: the scope has to last while the properties below are applied.
    const auto objectScope = context_.InObject(where.PathInFile());
    const TiledProperties properties = TiledProperties::Read(spec, where);
    for (const TiledProperty& property : properties.all()) ApplyProperty(*object, property, where.InProperty(property.name));

    // A tile object's x, y is its bottom-left corner; any other object's, its top-left.
    Vector3 position = ToLocal(x + width / 2.0, json.Has("gid") ? y : y + height);
    // Tiled has no depth, so the prefab's own z is kept.
    position.z = prefab.transform().localPosition().z;
    try {
        object->transform().set_localPosition(position);
    } catch (const ArgumentError& e) {
        where.Fail(e.what());
    }
    // The id is declared as text because SceneValue writes a reference as text too; the two
    // spellings must match for the reference to be found.
    context_.DeclareId(std::to_string(id), *object);
    return object;
}

void TiledObjectBuilder::ApplyProperty(GameObject& object, const TiledProperty& property, const TiledLocation& where) {
    // Read has already matched the value to its declared type, so once the type name is right the
    // get calls below cannot fail.
    const auto expect = [&](const char* type) {
        if (property.type != type) where.Fail(std::string("expected a ") + type + " property, got " + property.type);
    };
    if (property.name == "active") {
        expect("bool");
        object.SetActive(property.value.get<bool>());
    } else if (property.name == "tag") {
        expect("string");
        object.set_tag(property.value.get<std::string>());
    } else if (property.name == "layer") {
        expect("string");
        const int layer = engine_.layers().NameToLayer(property.value.get<std::string>());
        if (layer < 0) where.Fail("no layer is named '" + property.value.get<std::string>() + "'");
        object.set_layer(layer);
    } else if (property.name.find('.') != std::string::npos) {
        ApplyOverride(object, property, where);
    } else {
        where.Fail("unknown property: an object takes \"Component.field\", \"active\", \"tag\" and \"layer\"");
    }
}

// Splits at the first dot: "Spawner.enemiesCount" sets enemiesCount on the clone's Spawner, and
// "A.b.c" would look for a field "b.c" on A.
void TiledObjectBuilder::ApplyOverride(GameObject& object, const TiledProperty& property, const TiledLocation& where) {
    const std::size_t dot = property.name.find('.');
    const std::string typeName = property.name.substr(0, dot), fieldName = property.name.substr(dot + 1);
    const ComponentDescriptor* type = engine_.registry().Find(typeName);
    if (!type) where.Fail("unknown component type '" + typeName + "'");
    Component* component = nullptr;
    // The first match in component order wins, so a second component of the same type cannot be
    // reached by an override.
    for (const auto& c : object.components())
        if (type->isInstance(*c)) {
            component = c.get();
            break;
        }
    if (!component) where.Fail("the prefab has no " + typeName);
    // The name may be that of a base type. Fields are looked up in the component's own type, so
    // those a derived type adds or declares again are found as well, and the cast below fits the
    // real object.
    const ComponentDescriptor* exact = engine_.registry().FindExact(*component);
    BX_ASSERT(exact, "a component found by a registered type has a registered type");
    const FieldAccessor* field = exact->layout.FindField(fieldName);
    if (!field) where.Fail(typeName + " has no field '" + fieldName + "'");
    if (!field->editable()) where.Fail("'" + fieldName + "' is read-only");
    if (property.type == "object") {
        const long long id = property.value.get<long long>();
        // Id 0 stands for no object. Others are checked here, while the property can still be
        // named, although the object itself may not be built yet.
        if (id != 0 && !ids_.contains(id)) where.Fail("no object of the map with id " + std::to_string(id) + " becomes a scene object");
    }
    const Json value = TiledProperties::SceneValue(property, where);
    const auto fieldScope = context_.InField("property '" + property.name + "'");
    try {
        field->Read(exact->cast(*component), value, context_);
    } catch (const FieldError& e) {
        where.Fail(e.what());
    }
}

}  // namespace engine
