/*
 * Loads small scene files through a real engine and checks both the exact error wording and the
 * objects that result. A test writes JSON into a temporary folder and passes the file's path to
 * LoadSceneFile, then inspects the returned scene or, through LoadError, the message. StepJournal
 * serves as the sample component, with number, list and reference fields to fill. Other tests
 * leave faults aside and cover copying objects at run time, the reported component defaults and
 * the random numbers a scene starts with.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/TempFolder.h"
#include "support/TestComponents.h"

namespace engine {
namespace {

using testing_support::StepJournal;

class SceneLoaderTest : public ::testing::Test {
protected:
    // Registration comes before any load because scene files name components by type, and an
    // unregistered name is reported as unknown.
    SceneLoaderTest() { testing_support::RegisterTestComponents(engine.registry()); }

    // Takes the whole objects array as text, brackets included, and returns the error without its
    // leading file path, so the expected texts can begin at the object path.
    std::string LoadError(const std::string& objects) {
        const auto file = folder.Write("level.json", R"({ "scene": "Level", "objects": )" + objects + " }");
        try {
            engine.scenes().LoadSceneFile(file);
        } catch (const SceneDataError& e) {
            const std::string message = e.what();
            const std::string prefix = file.string() + ": ";
            // The temporary path differs between runs, so it is cut off here. A message that does
            // not begin with it comes back marked, which makes the caller's comparison fail and
            // shows the full text.
            return message.starts_with(prefix) ? message.substr(prefix.size()) : "wrong file in: " + message;
        }
        return "loaded";
    }

    Engine engine;
    testing_support::TempFolder folder;
};

TEST_F(SceneLoaderTest, AFaultNamesTheObjectPathAndTheFieldAndLoadsNothing) {
    struct Case {
        const char* objects;
        const char* error;
    };
    // Expected texts are compared as prefixes, so those ending in a colon and a space leave the
    // underlying reason open. Several numbers sit just past a limit: 18446744073709551615 is the
    // largest unsigned 64-bit integer and is refused for count, while one more is read as a
    // floating-point radius and fails the radius range instead. 1e39 fits a double but exceeds the
    // largest float, about 3.4e38. 2e6 fits a float and is refused by the position range.
    const Case cases[] = {
        {R"([ { "name": "A", "components": [ { "type": "Nope" } ] } ])", "A: unknown component type 'Nope'"},
        {R"([ { "name": "A", "children": [ { "name": "B", "components": [ { "type": "StepJournal", "fields": { "cout": 1 } } ] } ] } ])",
         "A/B: StepJournal.cout: StepJournal has no field 'cout'"},
        {R"([ { "name": "A", "components": [ { "type": "StepJournal", "fields": { "count": "three" } } ] } ])",
         "A: StepJournal.count: expected an integer, got a string"},
        {R"([ { "name": "A", "components": [ { "type": "StepJournal", "fields": { "count": 18446744073709551615 } } ] } ])",
         "A: StepJournal.count: the integer 18446744073709551615 is out of range"},
        {R"([ { "name": "A", "components": [ { "type": "StepJournal", "fields": { "weights": [1, "x"] } } ] } ])",
         "A: StepJournal.weights[1]: expected a number, got a string"},
        {R"([ { "name": "A", "components": [ { "type": "StepJournal", "fields": { "partner": { "ref": "ghost" } } } ] } ])",
         "A: StepJournal.partner: no object has id 'ghost'"},
        {R"([ { "id": "b", "name": "B" }, { "name": "A", "components": [ { "type": "StepJournal", "fields": { "partnerJournal": { "ref": "b" } } } ] } ])",
         "A: StepJournal.partnerJournal: 'B' has no StepJournal"},
        {R"([ { "id": "x", "name": "A" }, { "id": "x", "name": "B" } ])", "B: id 'x' is used twice"},
        {R"([ { "name": "A", "layer": "NoSuchLayer" } ])", "A: layer: no layer is named 'NoSuchLayer'"},
        {R"([ { "name": "A", "position": [1] } ])", "A: position: expected [x, y] or [x, y, z], got a list"},
        {R"([ { "name": "A", "colour": 3 } ])", "A: an object has no key \"colour\""},
        {R"([ { "name": "A", "prefab": "missing.json" } ])", "A: prefab: cannot load 'missing.json': "},
        {R"([ { "name": "A", "prefab": "pre\u0000fab.json" } ])",
         "A: prefab: the asset path 'pre\\x00fab.json' holds a control character at position 3"},
        {R"([ { "name": "A", "components": [ { "type": "StepJournal", "fields": { "partner": { "asset": "gone.json" } } } ] } ])",
         "A: StepJournal.partner: cannot load 'gone.json': "},
        {R"([ { "name": "A", "position": [0, -1e308] } ])", "A: position: the number -1e+308 does not fit a float"},
        {R"([ { "name": "A", "position": [1e300, 0] } ])", "A: position: the number 1e+300 does not fit a float"},
        {R"([ { "name": "A", "children": [ { "name": "B", "position": [2e6, 0] } ] } ])",
         "A/B: position: the local position [2e+06, 0, 0] is outside ±1e+06"},
        {R"([ { "name": "A", "scale": 1e5 } ])", "A: scale: the scale [1e+05, 1e+05, 1e+05] is outside ±10000"},
        {R"([ { "name": "A", "rotation": 1e39 } ])", "A: rotation: the number 1e+39 does not fit a float"},
        {R"([ { "name": "A", "components": [ { "type": "StepJournal", "fields": { "weights": [1, 1e300] } } ] } ])",
         "A: StepJournal.weights[1]: the number 1e+300 does not fit a float"},
        {R"([ { "name": "A", "components": [ { "type": "CircleCollider2D", "fields": { "radius": 18446744073709551616 } } ] } ])",
         "A: CircleCollider2D.radius: radius 1.8446744e+19 is outside (0, 10000]"},
        {R"([ { "name": "A", "components": [ { "type": "BoxCollider2D", "fields": { "size": [1, -1] } } ] } ])",
         "A: BoxCollider2D.size: size [1, -1] is outside (0, 10000]"},
        {R"([ { "name": "A", "components": [ { "type": "BoxCollider2D", "fields": { "offset": [0, 1e7] } } ] } ])",
         "A: BoxCollider2D.offset: offset [0, 1e+07] is outside ±1e+06"},
        {R"([ { "name": "A", "components": [ { "type": "Rigidbody2D", "fields": { "gravityScale": 1e9 } } ] } ])",
         "A: Rigidbody2D.gravityScale: gravityScale 1e+09 is outside ±1000"},
    };
    // One engine serves the whole table, so anything a refused file left behind would show up in
    // the checks after it.
    for (const Case& c : cases) {
        const std::string error = LoadError(c.objects);
        EXPECT_TRUE(error.starts_with(c.error)) << c.objects << "\n  gave: " << error;
        // A refused load must leave the initial scene active, with no StepJournal in it, even
        // where the fault lies in a later object or in a field of a component already being
        // filled.
        EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled");
        EXPECT_EQ(engine.FindObjectOfType<StepJournal>(), nullptr);
    }
    // Faults in the JSON text itself are found before there is an object to name. In the first
    // text a square bracket closes a brace.
    EXPECT_NE(LoadError("[ { \"name\": \"A\" ] }").find("not valid JSON"), std::string::npos);
    // 1e999 is too large even for a double, so the parser reports it by place. On the second line
    // a space, the quoted key, the colon, another space and the bracket take 14 columns, which
    // puts the number at column 15.
    EXPECT_NE(LoadError("[ { \"name\": \"A\",\n \"position\": [1e999, 0] } ]").find("line 2, column 15: the number 1e999 is out of range"),
              std::string::npos);
}

TEST_F(SceneLoaderTest, ReferencesResolveForwardAndBackwardAndDefaultsStayWhereNotGiven) {
    // A points ahead to B and B points back to A, so references can be resolved only once both
    // objects exist. B is inactive and its component disabled, which must not stop it from being
    // found. The layer "Enemies" has to exist in the engine's default layer table.
    const auto file = folder.Write("level.json", R"({ "scene": "Level", "objects": [
        { "id": "a", "name": "A", "layer": "Enemies", "position": [1, 2],
          "components": [ { "type": "StepJournal", "fields": { "partnerJournal": { "ref": "b", "component": "StepJournal" },
                                                               "weights": [0.5, 2] } } ] },
        { "id": "b", "name": "B", "active": false,
          "components": [ { "type": "StepJournal", "enabled": false, "fields": { "partner": { "ref": "a" }, "count": 3 } } ] } ] })");
    Scene& scene = engine.scenes().LoadSceneFile(file);
    GameObject& a = *scene.FindById("a");
    GameObject& b = *scene.FindById("b");
    EXPECT_EQ(a.GetComponent<StepJournal>()->partnerJournal.get(), b.GetComponent<StepJournal>());
    EXPECT_EQ(b.GetComponent<StepJournal>()->partner.get(), &a);
    // A's file entry gives no count, so this is the component's own default and not a value from
    // the file.
    EXPECT_EQ(a.GetComponent<StepJournal>()->count, 0);
    EXPECT_EQ(b.GetComponent<StepJournal>()->count, 3);
    EXPECT_EQ(a.GetComponent<StepJournal>()->weights, (std::vector<float>{0.5f, 2.f}));
    EXPECT_FALSE(b.GetComponent<StepJournal>()->enabled());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(a.layer(), engine.layers().NameToLayer("Enemies"));
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(a.transform().position(), (Vector3{1, 2, 0}));
}

TEST_F(SceneLoaderTest, APrefabInstanceStartsFromItsTemplateAndTakesTheGivenFields) {
    // The template's own component refers to its child by the id "eye". Both instances below carry
    // that id, yet the load does not report it as used twice, so ids inside a template belong to
    // each copy separately.
    folder.Write("prefabs/raptor.json", R"({ "name": "Raptor", "layer": "Enemies",
        "components": [ { "type": "StepJournal", "fields": { "count": 7, "partner": { "ref": "eye" } } } ],
        "children": [ { "id": "eye", "name": "Eye", "position": [0, 1] } ] })");
    // The first instance changes only the position and keeps the name and count of the template.
    // The second also gives a name and a count, which must win over "Raptor" and 7.
    const auto file = folder.Write("level.json", R"({ "scene": "Level", "objects": [
        { "id": "r1", "prefab": "prefabs/raptor.json", "position": [10, 0] },
        { "id": "r2", "prefab": "prefabs/raptor.json", "name": "Boss", "position": [20, 0],
          "components": [ { "type": "StepJournal", "fields": { "count": 9 } } ] } ] })");
    Scene& scene = engine.scenes().LoadSceneFile(file);
    GameObject& r1 = *scene.FindById("r1");
    GameObject& r2 = *scene.FindById("r2");
    EXPECT_EQ(r1.name(), "Raptor");
    EXPECT_EQ(r2.name(), "Boss");
    EXPECT_EQ(r1.GetComponent<StepJournal>()->count, 7);
    EXPECT_EQ(r2.GetComponent<StepJournal>()->count, 9);
    // A component listed on an instance updates the template's component of the same type. If it
    // were added instead, there would be two here, one with count 7 and one with 9.
    EXPECT_EQ(r2.GetComponents<StepJournal>().size(), 1u);
    // Each copy's reference points into its own copy of the template.
    EXPECT_EQ(r1.GetComponent<StepJournal>()->partner.get(), r1.FindChild("Eye"));
    EXPECT_EQ(r2.GetComponent<StepJournal>()->partner.get(), r2.FindChild("Eye"));
    // The child's position in the file is relative to its parent, while position() gives the place
    // in the world: [20, 0] plus [0, 1] is (20, 1, 0).
    EXPECT_EQ(r2.FindChild("Eye")->transform().position(), (Vector3{20, 1, 0}));
}

TEST_F(SceneLoaderTest, InstantiateCopiesEditorFieldsAndKeepsOutsideReferences) {
    GameObject& outside = engine.CreateObject("Outside");
    GameObject& original = engine.CreateObject("Original");
    auto& journal = original.AddComponent<StepJournal>();
    journal.count = 4;
    // The two references differ on purpose: this one leads out of the copied object, and the next
    // leads back to the journal itself. Copying has to treat them differently.
    journal.partner = outside;
    journal.partnerJournal = &journal;
    auto& box = original.AddComponent<BoxCollider2D>();
    box.size = {3, 1};
    // Switched off so that the copy can show that the enabled flag is carried over; a new
    // component left at its default might hide a lost flag.
    box.set_enabled(false);

    GameObject& copy = engine.Instantiate(original, Vector3{5, 5, 0});
    auto* copied = copy.GetComponent<StepJournal>();
    EXPECT_EQ(copied->count, 4);
    // The target is not part of what was copied, so the copy shares it with the original.
    EXPECT_EQ(copied->partner.get(), &outside);
    // A reference inside the copied object must be redirected to the matching component of the
    // copy. Otherwise a clone would go on acting on the original.
    EXPECT_EQ(copied->partnerJournal.get(), copied);
    EXPECT_EQ(copy.GetComponent<BoxCollider2D>()->size, (Vector2{3, 1}));
    EXPECT_FALSE(copy.GetComponent<BoxCollider2D>()->enabled());
    // The position passed to Instantiate replaces the original's.
    EXPECT_EQ(copy.transform().position(), (Vector3{5, 5, 0}));
    EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(SceneLoaderTest, RegisteredTypesReportTheirConstructorDefaults) {
    const ComponentDescriptor* box = engine.registry().Find("BoxCollider2D");
    // The pointer is used on the next line, so a missing type has to end the test here.
    ASSERT_NE(box, nullptr);
    // The comparison covers the whole object, so adding a field to the collider or changing a
    // default means updating this expectation too.
    EXPECT_EQ(box->Defaults(), (Json{{"isTrigger", false}, {"offset", {0.0, 0.0}}, {"size", {1.0, 1.0}}}));
}

TEST_F(SceneLoaderTest, EverySceneDrawsTheSameRandomNumbersHoweverTheRunCameToIt) {
    // An empty object list is a valid scene, and it leaves no component that could draw numbers
    // during loading.
    const auto file = folder.Write("level.json", R"({ "scene": "Level", "objects": [] })");
    engine.scenes().LoadSceneFile(file);
    const float first = engine.random().Value();
    // Moves the generator further along, so that a match after the reload can come only from the
    // load resetting it and not from an unchanged state.
    for (int i = 0; i < 5; ++i) engine.random().Value();
    engine.scenes().LoadSceneFile(file);
    // Exact equality is right for these floats, since the same generator state must give the
    // identical value. Without a reset on load, this would be the seventh number of the sequence
    // rather than the first.
    EXPECT_EQ(engine.random().Value(), first);
}

}  // namespace
}  // namespace engine
