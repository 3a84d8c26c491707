/*
 * Tests the project file that tells Tiled which object classes exist and which properties they
 * have. The first tests generate the text from a small assets folder and check its types, then
 * feed the generated members back through a map and the scene loader, so the names and value
 * formats are proved at both ends. The next ones run the same generator through the command line
 * and check exit codes, messages and what is left on disk. The last compares the shipped project
 * file with fresh output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "MapTool.h"
#include "TiledProject.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/rendering/TextAlignment.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneLoader.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

using engine::Json;

// A component with a field of each kind a Tiled property can set, and one it cannot.
class ProjectProbe final : public engine::Behaviour {
public:
    int count = 0;
    float speed = 0.f;
    bool armed = false;
    std::string label;
    engine::Color tint = engine::Color::white();
    // Exported as an "object" property with the value 0 when unset; in a map it holds the id of
    // another object.
    engine::Ref<engine::GameObject> target;
    // An enum field, which makes the generator emit a separate TextAlignment type for the member
    // to refer to.
    engine::TextAlignment align = engine::TextAlignment::Left;
    // The kind that a property cannot set: it has to be missing from the expected members below.
    engine::Vector3 offset;

    // The names given here are the ones that prefab fields use and that follow the dot in
    // "ProjectProbe.count".
    static void Reflect(auto& t) {
        t.Field("count", &ProjectProbe::count);
        t.Field("speed", &ProjectProbe::speed);
        t.Field("armed", &ProjectProbe::armed);
        t.Field("label", &ProjectProbe::label);
        t.Field("tint", &ProjectProbe::tint);
        t.Field("target", &ProjectProbe::target);
        t.Field("align", &ProjectProbe::align);
        t.Field("offset", &ProjectProbe::offset);
        // A computed value with no setter, so it must not become a member either.
        t.Value("doubled", [](const ProjectProbe& p) { return p.count * 2; });
    }
};

// Binary mode keeps line endings as they are on disk, so comparisons are byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns a reference into the project, which must outlive it. Throwing on an unknown name fails
// the test with that name.
const Json& TypeNamed(const Json& project, const std::string& name) {
    for (const Json& type : project["propertyTypes"])
        if (type["name"] == name) return type;
    throw std::runtime_error("the project has no type " + name);
}

// Looks at direct children only and returns the first match, or null; the parent keeps ownership.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

// An assets folder of two prefabs, one of them holding two probes, the second unreachable by
// "ProjectProbe.field" since the loader sets the first.
class TiledProjectTest : public ::testing::Test {
protected:
    TiledProjectTest() {
        // "Enemies" gets a number here because the probe prefab names its layer by text.
        folder.Write("layers.json", R"({ "layers": { "0": "Default", "13": "Enemies" } })");
        // The counts differ, 4 and 9, so the expected member value shows which of the two probes
        // was read.
        folder.Write("prefabs/probe.json", R"({ "name": "Probe", "layer": "Enemies", "tag": "Probe", "components": [
            { "type": "ProjectProbe", "fields": { "count": 4, "speed": 2.5, "tint": [1, 0, 0, 1], "align": "Right", "label": "one" } },
            { "type": "ProjectProbe", "fields": { "count": 9 } } ] })");
        folder.Write("prefabs/more/plain.json", R"({ "name": "Plain", "active": false })");
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.assetsRoot = folder.path()});
        RegisterAllTypes(engine->registry());
        // Registered before any test loads the probe prefab, which finds the component by this
        // name.
        engine->registry().Add<ProjectProbe>("ProjectProbe");
    }

    // Declared before the engine so that it is destroyed after it: the folder outlives the engine
    // that reads from it.
    testing_support::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(TiledProjectTest, EachPrefabIsAnObjectClassWhoseMembersAreItsOwnValuesOfTheFieldsAPropertyCanSet) {
    const Json project = Json::parse(TiledProjectText(*engine));

    std::vector<std::string> names;
    for (const Json& type : project["propertyTypes"]) names.push_back(type["name"]);
    // The enum comes first, then the prefabs by path, where "prefabs/more" sorts before
    // "prefabs/probe.json".
    EXPECT_EQ(names, (std::vector<std::string>{"TextAlignment", "prefabs/more/plain.json", "prefabs/probe.json"}));
    const Json& alignment = TypeNamed(project, "TextAlignment");
    EXPECT_EQ(alignment["type"], "enum");
    EXPECT_EQ(alignment["storageType"], "string");
    EXPECT_EQ(alignment["values"], Json::array({"Left", "Center", "Right"}));

    const Json& probe = TypeNamed(project, "prefabs/probe.json");
    EXPECT_EQ(probe["type"], "class");
    EXPECT_EQ(probe["useAs"], Json::array({"object"}));
    // Members are in byte order of their names, so the capital P of "ProjectProbe" comes before
    // "active". Values come from the prefab where it sets them and otherwise from the defaults, as
    // with armed. Colors are written alpha first: [1, 0, 0, 1] becomes "#ffff0000".
    const Json expected = Json::parse(R"([
        { "name": "ProjectProbe.align", "type": "string", "propertyType": "TextAlignment", "value": "Right" },
        { "name": "ProjectProbe.armed", "type": "bool", "value": false },
        { "name": "ProjectProbe.count", "type": "int", "value": 4 },
        { "name": "ProjectProbe.label", "type": "string", "value": "one" },
        { "name": "ProjectProbe.speed", "type": "float", "value": 2.5 },
        { "name": "ProjectProbe.target", "type": "object", "value": 0 },
        { "name": "ProjectProbe.tint", "type": "color", "value": "#ffff0000" },
        { "name": "active", "type": "bool", "value": true },
        { "name": "layer", "type": "string", "value": "Enemies" },
        { "name": "tag", "type": "string", "value": "Probe" } ])");
    EXPECT_EQ(probe["members"], expected) << probe["members"].dump(1);
    // Plain has no components, so "active" is its first member, with the prefab's own false
    // instead of the usual true.
    EXPECT_EQ(TypeNamed(project, "prefabs/more/plain.json")["members"][0],
              Json::parse(R"({ "name": "active", "type": "bool", "value": false })"));

    std::set<int> ids;
    // The set drops duplicates, so equal sizes mean that no id is used twice.
    for (const Json& type : project["propertyTypes"]) ids.insert(type["id"].get<int>());
    EXPECT_EQ(ids.size(), project["propertyTypes"].size()) << "each type has an id of its own";
}

// Every member, set in Tiled to another value and written as Tiled writes an object's
// properties, loads through the map loader into the prefab's field it names.
TEST_F(TiledProjectTest, EveryMemberSetInTiledReachesItsFieldThroughTheMapLoader) {
    const Json project = Json::parse(TiledProjectText(*engine));
    const std::map<std::string, Json> changed = {{"ProjectProbe.align", "Center"},
                                                 {"ProjectProbe.armed", true},
                                                 {"ProjectProbe.count", 11},
                                                 {"ProjectProbe.label", "two"},
                                                 {"ProjectProbe.speed", 0.75},
                                                 {"ProjectProbe.target", 2},
                                                 {"ProjectProbe.tint", "#8000ff00"},
                                                 {"active", false},
                                                 {"layer", "Default"},
                                                 {"tag", "Changed"}};
    Json properties = Json::array();
    for (const Json& member : TypeNamed(project, "prefabs/probe.json")["members"]) {
        // at() throws for a member without an entry in the table above, so a member added to the
        // prefab's class cannot slip through unchanged.
        Json property = {{"name", member["name"]}, {"type", member["type"]}, {"value", changed.at(member["name"])}};
        // The key differs between the two formats: "propertyType" in the project, "propertytype"
        // in a map. Only the enum member has it.
        if (member.contains("propertyType")) property["propertytype"] = member["propertyType"];
        properties.push_back(property);
    }
    // P's target is id 2, which is listed after P, so the reference has to resolve to an object
    // that comes later in the map.
    const Json objects = Json::array({
        {{"id", 1}, {"name", "P"}, {"type", "prefabs/probe.json"}, {"x", 16}, {"y", 16}, {"point", true}, {"properties", properties}},
        {{"id", 2}, {"name", "Q"}, {"type", "prefabs/more/plain.json"}, {"x", 32}, {"y", 16}, {"point", true}},
    });
    const Json map = {{"orientation", "orthogonal"},
                      {"tilewidth", 16},
                      {"tileheight", 16},
                      {"width", 4},
                      {"height", 2},
                      {"infinite", false},
                      {"layers", Json::array({{{"type", "objectgroup"}, {"name", "Things"}, {"objects", objects}}})},
                      {"tilesets", Json::array()}};
    folder.Write("maps/test.tmj", map.dump());
    // The map path is relative to the assets root, not to the scene's folder.
    const auto scene = folder.Write("scenes/level.json", R"({ "scene": "Level", "objects": [ { "name": "Level",
        "components": [ { "type": "TiledMap", "fields": { "map": "maps/test.tmj" } } ] } ] })");

    const engine::LoadedSceneData loaded = engine::SceneLoader::LoadSceneFile(scene, *engine);
    // The object layer becomes a child of the object holding the TiledMap, and the layer's objects
    // become children of that.
    engine::GameObject* things = ChildNamed(*loaded.roots.at(0), "Things");
    ASSERT_NE(things, nullptr);
    // The objects go by their names in the map, not by the prefabs' names "Probe" and "Plain".
    engine::GameObject *p = ChildNamed(*things, "P"), *q = ChildNamed(*things, "Q");
    ASSERT_TRUE(p && q);
    const auto* probe = p->GetComponent<ProjectProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->align, engine::TextAlignment::Center);
    EXPECT_TRUE(probe->armed);
    EXPECT_EQ(probe->count, 11);
    EXPECT_EQ(probe->label, "two");
    EXPECT_FLOAT_EQ(probe->speed, 0.75f);
    EXPECT_EQ(probe->target.get(), q);
    EXPECT_FLOAT_EQ(probe->tint.g, 1.f);
    // "#8000ff00" has the alpha byte 0x80, which is 128 of 255 or about 0.502, and the green byte
    // 0xff, which is 1.
    EXPECT_NEAR(probe->tint.a, 128.f / 255.f, 1e-6);
    EXPECT_FALSE(p->activeSelf());
    // "Default" is number 0 in the layers.json written by the fixture; the prefab alone would have
    // given 13.
    EXPECT_EQ(p->layer(), 0);
    EXPECT_EQ(p->tag(), "Changed");
}

TEST_F(TiledProjectTest, APrefabThatDoesNotLoadIsAnErrorNamingItAndTheProjectFileStaysAsItWas) {
    folder.Write("prefabs/broken.json", R"({ "name": "Broken", "components": [ { "type": "NoSuchComponent" } ] })");
    EXPECT_THROW(TiledProjectText(*engine), engine::SceneDataError);

    // Existing contents make a truncated or half-written file visible after the failed run.
    const auto out = folder.Write("maps/brontovex.tiled-project", "the designer's file\n");
    std::ostringstream printed, errors;
    EXPECT_EQ(MapTool::Run({"tiled-project", out.string(), "--assets", folder.path().string()}, printed, errors), 1);
    EXPECT_NE(errors.str().find("broken.json"), std::string::npos) << errors.str();
    EXPECT_EQ(ReadText(out), "the designer's file\n");
}

TEST_F(TiledProjectTest, TheCommandWritesTheProjectAndSaysWhenItCannot) {
    // The command knows the game's types only.
    folder.Write("prefabs/probe.json", R"({ "name": "Probe", "components": [ { "type": "Health", "fields": { "InitialHealth": 3 } } ] })");
    const auto out = folder.path() / "maps/brontovex.tiled-project";
    // The command does not create folders, as the second half of this test shows, so the output's
    // folder must exist first.
    std::filesystem::create_directories(out.parent_path());
    std::ostringstream printed, errors;
    ASSERT_EQ(MapTool::Run({"tiled-project", out.string(), "--assets", folder.path().string()}, printed, errors), 0) << errors.str();
    // The fixture's engine also knows ProjectProbe, but no prefab uses it after the rewrite, so
    // both texts must agree.
    EXPECT_EQ(ReadText(out), TiledProjectText(*engine));

    const auto nowhere = folder.path() / "missing/brontovex.tiled-project";
    EXPECT_EQ(MapTool::Run({"tiled-project", nowhere.string(), "--assets", folder.path().string()}, printed, errors), 1);
    EXPECT_NE(errors.str().find("missing"), std::string::npos) << errors.str();
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// The project designers open is what the generator makes of today's prefabs and types.
TEST(ShippedTiledProject, IsWhatTheGeneratorWritesForTheShippedPrefabs) {
    const std::filesystem::path assets = engine::Application::assetsRoot();
    engine::Engine engine(engine::EngineOptions{.assetsRoot = assets});
    // Only the game's own types are registered, the same set the command works with.
    RegisterAllTypes(engine.registry());
    EXPECT_EQ(ReadText(assets / "maps/brontovex.tiled-project"), TiledProjectText(engine))
        << "assets/maps/brontovex.tiled-project is out of date; run brontovex-map tiled-project assets/maps/brontovex.tiled-project";
}

}  // namespace
}  // namespace brontovex
