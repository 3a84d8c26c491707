/*
 * Builds a small arena level in a temporary folder, loads it into the fixture's own engine and
 * gives tests short ways to reach, inspect and advance it. The constructor must come first, since
 * it registers the component types and writes the pool templates that scenes refer to by name.
 * Load then puts one scene together from text, and the lookups, pool queries and frame steps that
 * follow work on the engine's active scene.
 */
#include "engagement/ArenaFixture.h"

#include <stdexcept>

#include "game/GameTypes.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"

namespace brontovex {

ArenaFixture::ArenaFixture() {
    RegisterAllTypes(engine.registry());
    for (const std::string name : {"Raptor", "Ptero"})
        folder.Write(name + ".json", R"({ "name": ")" + name + R"(", "components": [
            { "type": "PoolableObject" }, { "type": "Health", "fields": { "InitialHealth": 1, "MaximumHealth": 1 } } ] })");
    folder.Write("Rock.json", R"({ "name": "Rock", "components": [ { "type": "Health" } ] })");
}

// The objects are pasted in as raw JSON text. The separating comma is added just for a non-empty
// string, so an empty one still gives a valid array.
engine::Scene& ArenaFixture::Load(const std::string& objects, const std::string& oneWayFields, const std::string& levelManagerFields) {
    const std::string scene = R"({ "scene": "Arena", "objects": [
        { "id": "level", "name": "Level", "components": [
            { "type": "LevelManager", "fields": )" +
                              levelManagerFields + R"( },
            { "type": "OneWayLevelManager", "fields": )" +
                              oneWayFields + R"( } ] })" + (objects.empty() ? "" : ",\n" + objects) + "] }";
    return engine.scenes().LoadSceneFile(folder.Write("arena.json", scene));
}

// An id wins over a path of the same text, and a name that matches neither throws, so a mistyped
// name ends the test at once.
engine::GameObject& ArenaFixture::Object(const std::string& name) {
    engine::Scene& scene = engine.scenes().activeScene();
    if (engine::GameObject* byId = scene.FindById(name)) return *byId;
    if (engine::GameObject* byPath = scene.FindByPath(name)) return *byPath;
    throw std::runtime_error("no object '" + name + "'");
}

framework::LevelManager& ArenaFixture::Level() { return Get<framework::LevelManager>("level"); }
framework::OneWayLevelManager& ArenaFixture::OneWay() { return Get<framework::OneWayLevelManager>("level"); }
const framework::Bounds& ArenaFixture::LevelBounds() { return Level().LevelBounds; }

engine::Json ArenaFixture::Read(const engine::Component& component, const std::string& field) {
    const engine::ComponentDescriptor* type = engine.registry().FindExact(component);
    const engine::FieldAccessor* accessor = type ? type->layout.FindField(field) : nullptr;
    if (!accessor) throw std::runtime_error("no field or value '" + field + "'");
    // The accessor turns the field into JSON and returns it. The const_cast is there because the
    // descriptor's cast is given a mutable component.
    return accessor->Write(type->cast(const_cast<engine::Component&>(component)));
}

// Looks at the direct children of the root object that the pooler names after its template. The
// pointers are borrowed from the scene, so they must not be kept across another Load.
std::vector<engine::GameObject*> ArenaFixture::ActiveCopies(const std::string& templateName) {
    std::vector<engine::GameObject*> active;
    for (const auto& root : engine.scenes().activeScene().roots())
        if (root->name() == "[SimpleObjectPooler] " + templateName)
            for (const auto& copy : root->children())
                if (copy->activeSelf()) active.push_back(copy.get());
    return active;
}

void ArenaFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Tick(dt);
}

}  // namespace brontovex
