/*
 * Writes small tile maps, tilesets, prefabs and scenes to a temporary folder, loads them through
 * the scene loader and checks the colliders, drawn layers, placed objects, bounds and error
 * messages that result. A test builds its map as JSON, changes it in memory and hands it to a
 * fixture helper, which saves the map and the tileset and then the scene that names the map. The
 * tileset is fixture state saved anew by these helpers, so it must be edited before the load. Some
 * loads return loose objects for inspection; others put the scene into the engine, as rendering,
 * recorded files and error reports need.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/TileLayer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/TiledMap.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/health/DamageOnTouch.h"
#include "platform/framework/health/Health.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

// A component with a field of every kind a map property can set.
class MapProbe final : public Behaviour {
public:
    // The defaults matter: an object placed without overrides must still show them, as the check
    // for a count of 0 on "Point" relies on.
    int count = 0;
    float speed = 0.f;
    bool armed = false;
    std::string label;
    Color tint = Color::white();
    Ref<GameObject> target;
    Ref<MapProbe> partner;

    // The names given here are the ones map properties use after the dot, as in "MapProbe.count".
    // "doubled" is registered as a computed value without a member behind it, so that a map trying
    // to set it can be checked to fail as read-only.
    static void Reflect(auto& t) {
        t.Field("count", &MapProbe::count);
        t.Field("speed", &MapProbe::speed);
        t.Field("armed", &MapProbe::armed);
        t.Field("label", &MapProbe::label);
        t.Field("tint", &MapProbe::tint);
        t.Field("target", &MapProbe::target);
        t.Field("partner", &MapProbe::partner);
        t.Value("doubled", [](const MapProbe& p) { return p.count * 2; });
    }
};

// Tile numbers of the test tileset ("tiles.tsj", firstgid 1), by the letters the tests draw with.
int TileNumber(char letter) {
    // A number is the tile's index in the tileset plus its firstgid of 1, so '#' is index 0 and
    // 'o' is index 4. Any other character, such as the '.' used in the drawings, gives 0, the
    // number of an empty cell.
    switch (letter) {
        case '#':
            return 1;  // solid
        case '-':
            return 2;  // one-way
        case '^':
            return 3;  // hazard, damage 7
        case 'x':
            return 4;  // hazard, default damage
        case 'o':
            return 5;  // scenery only
        default:
            return 0;
    }
}

// The colour of every pixel of tile `index` in the test picture.
Rgba TileColour(int index) { return PackRgba(static_cast<std::uint8_t>(40 * (index + 1)), 10, 200); }

// Stores the cells row by row from the top, so cell (x, y) is entry y * width + x. The width comes
// from the first row: there must be at least one row, and the rows must be equally long or the
// list no longer matches width times height.
Json TileLayerJson(const std::string& name, const std::vector<std::string>& rows) {
    Json data = Json::array();
    for (const std::string& row : rows)
        for (char c : row) data.push_back(TileNumber(c));
    return {{"type", "tilelayer"}, {"name", name}, {"width", rows[0].size()}, {"height", rows.size()}, {"data", data}};
}

// The type is passed on as text and not checked against the value, which lets the fault cases pair
// a type with a value that does not suit it.
Json Property(const std::string& name, const std::string& type, Json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

// A collider as the tests compare it: the name of the group holding it, its centre and its full
// size, in units. A box at (0.5, 1.5) of size 1x3 thus covers x 0 to 1 and y 0 to 3.
struct Box {
    std::string object;
    float x, y, w, h;
};

// Each test gets its own fixture, hence its own folder, tileset and engine, so edits made by one
// test cannot reach another.
class TiledMapLoaderTest : public ::testing::Test {
protected:
    // Puts the fixed assets in place before the engine is given the folder. The tileset is only
    // built in memory here; it reaches the disk when a map is loaded.
    TiledMapLoaderTest() {
        folder.Write("layers.json", R"({ "layers": { "0": "Default", "8": "Platforms", "11": "OneWayPlatforms", "13": "Enemies" } })");
        // Five tiles across and two down, though the main tileset uses just the top row. The
        // second row gives room to a tileset with a 16-pixel margin, whose cells begin at y = 16.
        Image picture(5 * 16, 32);
        // The colour depends on x alone, so a pixel tells which column it was cut from: x = 48 to
        // 63 gives TileColour(3) in both rows. The red value, 40 times index + 1, reaches 200 at
        // the last tile and still fits a byte.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.set(x, y, TileColour(x / 16));
        // Nothing has been written below "maps" yet, so the folder is made before the picture is
        // saved into it.
        std::filesystem::create_directories(folder.path() / "maps");
        picture.SavePng(folder.path() / "maps/tiles.png");
        // The ids count from 0 within the tileset, one less than the numbers in a map. Tile 3 is a
        // hazard without a damage value, to test the default, and tile 4 has no entry at all, so
        // it must be drawn without colliding.
        Json tiles = Json::array({
            {{"id", 0}, {"properties", {Property("solid", "bool", true)}}},
            {{"id", 1}, {"properties", {Property("oneWay", "bool", true)}}},
            {{"id", 2}, {"properties", {Property("hazard", "bool", true), Property("damage", "int", 7)}}},
            {{"id", 3}, {"properties", {Property("hazard", "bool", true)}}},
        });
        // Kept as a member so that a test can alter it before the next load writes it out.
        tileset = {{"name", "tiles"}, {"image", "tiles.png"}, {"tilewidth", 16}, {"tileheight", 16},
                   {"columns", 5},    {"tilecount", 5},       {"tiles", tiles}};
        // The z of 3 differs from any default, which shows that a placed object takes x and y from
        // the map but keeps the depth of its prefab.
        folder.Write("prefabs/probe.json", R"({ "name": "Probe", "position": [0, 0, 3], "components": [ { "type": "MapProbe" } ] })");
        folder.Write("prefabs/plain.json", R"({ "name": "Plain" })");
        engine = std::make_unique<Engine>(EngineOptions{.assetsRoot = folder.path()});
        // Both registrations come before any load: hazard colliders carry a framework component,
        // and the probe prefab names MapProbe as a component type.
        framework::RegisterFrameworkTypes(engine->registry());
        engine->registry().Add<MapProbe>("MapProbe");
    }

    // Takes the map's size from the first layer, so that layer should be a tile layer; one without
    // a size, such as a group, gives 4x2. The list must not be empty. A test that wants another
    // kind of layer in front inserts it afterwards.
    Json Map(const Json& layers) const {
        return {{"orientation", "orthogonal"},
                {"tilewidth", 16},
                {"tileheight", 16},
                {"width", layers[0].value("width", 4)},
                {"height", layers[0].value("height", 2)},
                {"infinite", false},
                {"layers", layers},
                {"tilesets", Json::array({{{"firstgid", 1}, {"source", "tiles.tsj"}}})}};
    }
    Json MapOf(const std::vector<std::string>& rows) const { return Map(Json::array({TileLayerJson("Ground", rows)})); }

    // The scene placing the map at (10, 20); the map's objects as built, before any scene holds them.
    LoadedSceneData Load(const Json& map, const std::string& mapPath = "maps/test.tmj") {
        // The tileset and map are saved before the scene that leads to them is loaded, replacing
        // those of an earlier call. The path is pasted into the scene's JSON without escaping, so
        // it must not hold quotes or backslashes.
        folder.Write("maps/tiles.tsj", tileset.dump());
        folder.Write(mapPath, map.dump());
        const auto scene = folder.Write(
            "scenes/level.json",
            R"({ "scene": "Level", "objects": [ { "name": "Level", "position": [10, 20, 0], "components": [ { "type": "TiledMap", "fields": { "map": ")" +
                mapPath + R"(" } } ] } ] })");
        // The level's offset of (10, 20) must not show up in the local positions that the tests
        // compare. A fault in the map leaves here as an exception.
        return SceneLoader::LoadSceneFile(scene, *engine);
    }

    // Writes the map and a scene placing it at the origin, for loading into the engine.
    std::filesystem::path SceneOfMap(const Json& map) const {
        // Leaves the level without a position, so that map units and world units agree; the
        // rendering test computes its pixels from that.
        folder.Write("maps/tiles.tsj", tileset.dump());
        folder.Write("maps/test.tmj", map.dump());
        return folder.Write(
            "scenes/level.json",
            R"({ "scene": "Level", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": "maps/test.tmj" } } ] } ] })");
    }

    // Loads the scene placing the map into the engine.
    std::string LoadError(const Json& map) {
        // Turns the outcome into text that can be compared: "loaded" on success, otherwise the
        // message without the leading scene file, object and field. Other kinds of exception are
        // not caught and fail the test.
        const auto scene = SceneOfMap(map);
        try {
            engine->scenes().LoadSceneFile(scene);
        } catch (const SceneDataError& e) {
            const std::string message = e.what();
            // The folder differs from run to run, so this part of the message is built from the
            // current path and cut off. A message that starts otherwise is returned whole and
            // marked.
            const std::string prefix = (folder.path() / "scenes/level.json").string() + ": Level: TiledMap.map: ";
            return message.starts_with(prefix) ? message.substr(prefix.size()) : "unexpected location in: " + message;
        }
        return "loaded";
    }

    // Looks at direct children only and returns the first match. Having no object to return a
    // reference to, it records the failure and then throws, which ends the test before a caller
    // can use a missing child.
    static GameObject& Child(const GameObject& parent, const std::string& name) {
        for (const auto& child : parent.children())
            if (child->name() == name) return *child;
        ADD_FAILURE() << parent.name() << " has no child " << name;
        throw std::runtime_error("missing child");
    }

    // Looks exactly two levels down, from the level to its groups to their children, since
    // colliders sit in a group named after their kind. Drawn tile layers are direct children of
    // the level and are not counted themselves.
    static std::vector<Box> Boxes(const GameObject& root) {
        std::vector<Box> boxes;
        for (const auto& group : root.children())
            for (const auto& child : group->children())
                if (const auto* box = child->GetComponent<BoxCollider2D>()) {
                    // This position is relative to the group, so it equals the place within the
                    // map as long as the group itself is not moved.
                    const Vector3 p = child->transform().localPosition();
                    boxes.push_back({group->name(), p.x, p.y, box->size.x, box->size.y});
                }
        return boxes;
    }

    // Members are destroyed in reverse order, so the engine is gone before the folder that holds
    // its assets.
    testing_support::TempFolder folder;
    Json tileset;
    std::unique_ptr<Engine> engine;
};

// Compares floats exactly. This works because the expected values are multiples of a quarter,
// which a float holds without rounding.
MATCHER_P(IsBox, expected, "") {
    return arg.object == expected.object && arg.x == expected.x && arg.y == expected.y && arg.w == expected.w && arg.h == expected.h;
}

// GoogleTest finds this by the argument's namespace, so it must stay beside Box; without it a
// failed comparison would not print readable boxes.
void PrintTo(const Box& b, std::ostream* out) { *out << b.object << " at (" << b.x << ", " << b.y << ") size " << b.w << "x" << b.h; }

TEST_F(TiledMapLoaderTest, CellsOfOneKindMergeIntoFewRectanglesOnTheLayerOfTheirKind) {
    // One drawing and the boxes it must become. For the L shape, the left column becomes one box
    // of 1x3 centred at (0.5, 1.5), and the three remaining cells of the bottom row one of 3x1 at
    // (2.5, 0.5).
    struct Case {
        const char* shape;
        std::vector<std::string> rows;
        // Boxes must not bridge a gap, mix kinds or join hazards of different damage: "^^xx" gives
        // two boxes of 2x1 in two groups, although its four cells touch.
        std::vector<Box> boxes;
    };
    // Rows from the top; the map's bottom edge is y = 0, one unit per tile.
    const Case cases[] = {
        {"an L-shaped ground", {"#...", "#...", "####"}, {{"Solid", 0.5f, 1.5f, 1, 3}, {"Solid", 2.5f, 0.5f, 3, 1}}},
        {"a stair", {"..#", ".##", "###"}, {{"Solid", 2.5f, 1.5f, 1, 3}, {"Solid", 1.5f, 1.f, 1, 2}, {"Solid", 0.5f, 0.5f, 1, 1}}},
        {"a solid block", {"###", "###"}, {{"Solid", 1.5f, 1.f, 3, 2}}},
        {"scenery tiles only", {"oo", "oo"}, {}},
        {"two one-way ledges", {"--.--", "....."}, {{"OneWay", 1.f, 1.5f, 2, 1}, {"OneWay", 4.f, 1.5f, 2, 1}}},
        {"kinds side by side",
         {"#-x", "###"},
         {{"Solid", 0.5f, 1.f, 1, 2}, {"Solid", 2.f, 0.5f, 2, 1}, {"OneWay", 1.5f, 1.5f, 1, 1}, {"Hazard", 2.5f, 1.5f, 1, 1}}},
        {"hazards of two damages", {"^^xx"}, {{"Hazard 7", 1.f, 0.5f, 2, 1}, {"Hazard 1000", 3.f, 0.5f, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const LoadedSceneData loaded = Load(MapOf(c.rows));
        // The matchers are built at run time because the number of boxes varies; for scenery alone
        // the list is empty and the map must yield no collider.
        std::vector<testing::Matcher<Box>> expected;
        for (const Box& b : c.boxes) expected.push_back(IsBox(b));
        // The order in which boxes are made is left open here, but a missing or extra box fails.
        EXPECT_THAT(Boxes(*loaded.roots[0]), testing::UnorderedElementsAreArray(expected));
    }
}

TEST_F(TiledMapLoaderTest, ColliderKindsGetTheirLayerTriggerAndDamage) {
    // One cell of each colliding kind, so each group holds a single collider and taking its first
    // child is enough.
    const LoadedSceneData loaded = Load(MapOf({"#-^x"}));
    const GameObject& level = *loaded.roots[0];
    // Reads the layer from the collider's object and not from its group, and turns the number into
    // the name given in layers.json.
    const auto layerOf = [&](const std::string& group) { return engine->layers().LayerToName(Child(level, group).children()[0]->layer()); };
    EXPECT_EQ(layerOf("Solid"), "Platforms");
    EXPECT_EQ(layerOf("OneWay"), "OneWayPlatforms");
    EXPECT_EQ(layerOf("Hazard 7"), "Default");
    EXPECT_FALSE(Child(level, "Solid").children()[0]->GetComponent<BoxCollider2D>()->isTrigger);
    EXPECT_FALSE(Child(level, "OneWay").children()[0]->GetComponent<BoxCollider2D>()->isTrigger);
    // Hazards are triggers, unlike the solid and one-way boxes above. The damage appears both in
    // the group's name and in the component; 1000 is what a hazard tile gets when it states none.
    for (const auto& [group, damage] : {std::pair{"Hazard 7", 7}, std::pair{"Hazard 1000", 1000}}) {
        const GameObject& hazard = *Child(level, group).children()[0];
        EXPECT_TRUE(hazard.GetComponent<BoxCollider2D>()->isTrigger) << group;
        // An assertion, since the next line dereferences the component.
        ASSERT_NE(hazard.GetComponent<framework::DamageOnTouch>(), nullptr) << group;
        EXPECT_EQ(hazard.GetComponent<framework::DamageOnTouch>()->DamageCaused, damage) << group;
    }
}

TEST_F(TiledMapLoaderTest, TileLayersAreDrawnInOrderFromTheirTilesetsPicture) {
    // Described inside the map instead of through a "source". Its numbers are 101 and 102, clear
    // of the 1 to 5 of the first tileset.
    Json embedded = {{"firstgid", 101}, {"name", "extra"}, {"image", "tiles.png"}, {"tilewidth", 16}, {"tileheight", 16},
                     {"columns", 2},    {"tilecount", 2},  {"margin", 16},         {"spacing", 16}};
    // A layer that mixes tilesets is split into one drawn layer per tileset, with the tileset's
    // name in brackets. "Front" uses a single tileset and keeps its plain name.
    Json back = TileLayerJson("Back", {"#o", "##"});
    back["data"][1] = 102;  // a tile of the embedded tileset, beside one of tiles.tsj
    Json front = TileLayerJson("Front", {".o", ".."});
    front["properties"] = {Property("sortingOrder", "int", 5)};
    front["opacity"] = 0.5;
    // Holds one one-way cell at the bottom left, where "Back" is solid. Being hidden, it must add
    // no drawn layer, yet its collider must appear separately from the solid one.
    Json hidden = TileLayerJson("Collision", {"..", "-."});
    hidden["visible"] = false;
    Json map = Map(Json::array({back, front, hidden}));
    map["tilesets"].push_back(embedded);
    const LoadedSceneData loaded = Load(map);
    const GameObject& level = *loaded.roots[0];

    // Collected in child order and compared in order, because that is the order of the layers in
    // the map.
    std::vector<std::string> drawn;
    for (const auto& child : level.children())
        if (child->GetComponent<TileLayer>()) drawn.push_back(child->name());
    EXPECT_THAT(drawn, testing::ElementsAre("Back (tiles)", "Back (extra)", "Front"));
    const TileLayer& back0 = *Child(level, "Back (tiles)").GetComponent<TileLayer>();
    EXPECT_EQ(back0.columns, 2);
    // Each part keeps the full 2x2 grid and marks cells it does not draw with -1. The map's
    // numbers 1, 102, 1, 1 become 0, -1, 0, 0 here and -1, 1, -1, -1 for "extra", counted from
    // each tileset's own first number.
    EXPECT_THAT(back0.tiles, testing::ElementsAre(0, -1, 0, 0));
    EXPECT_EQ(back0.tileset, "maps/tiles.tsj");
    // A drawn layer's origin is its top-left corner: the map is two units high with its bottom at
    // 0, hence y = 2.
    EXPECT_EQ(Child(level, "Back (tiles)").transform().localPosition(), (Vector3{0.f, 2.f, 0.f}));
    // Cell 1 of "extra" sits past a 16-pixel margin and a 16-pixel gap: tile 3 of the picture.
    const TileLayer& back1 = *Child(level, "Back (extra)").GetComponent<TileLayer>();
    EXPECT_THAT(back1.tiles, testing::ElementsAre(-1, 1, -1, -1));
    ASSERT_NE(back1.mapTileset, nullptr);
    // The cell starts at x = 16 + 16 + 16 = 48, after the margin, the first cell and the gap, and
    // 48 / 16 is column 3.
    EXPECT_EQ(back1.mapTileset->Cell(1)->row(0)[0], TileColour(3));
    // The last pixel of the last cell, which would show a cell cut one pixel too far.
    EXPECT_EQ(back0.mapTileset->Cell(4)->row(15)[15], TileColour(4));
    const TileLayer& frontLayer = *Child(level, "Front").GetComponent<TileLayer>();
    EXPECT_EQ(frontLayer.sortingOrder, 5);
    // The layer's opacity becomes the alpha of its colour; 0.5 has an exact float form, so
    // equality is fine.
    EXPECT_EQ(frontLayer.color.a, 0.5f);
    // The hidden layer still collides.
    EXPECT_THAT(Boxes(level), testing::ElementsAre(IsBox(Box{"Solid", 0.5f, 1.f, 1, 2}), IsBox(Box{"Solid", 1.5f, 0.5f, 1, 1}),
                                                   IsBox(Box{"OneWay", 0.5f, 0.5f, 1, 1})));
}

// The tiles are packed as the map is parsed; a layer inside a group reads as one at the top, and a
// "data" list that is no layer's tiles is left alone.
TEST_F(TiledMapLoaderTest, TilesOfLayersInGroupsReadAsAtTheTop) {
    // Nested one level deep, with tiles that differ from those of "Front", so that a mix-up
    // between the two layers would show.
    Json group = {{"type", "group"}, {"name", "Scenery"}, {"layers", Json::array({TileLayerJson("Back", {"#o", "#-"})})}};
    // The map is made with the tile layer first because its size is read from there; the group is
    // put in front afterwards.
    Json map = Map(Json::array({TileLayerJson("Front", {".o", "o."})}));
    map["layers"].insert(map["layers"].begin(), group);
    // A list under the same key as a layer's tiles, but on the map itself. It must neither be
    // taken for tiles nor upset those of the real layers.
    map["data"] = Json::array({7, 8});
    const LoadedSceneData loaded = Load(map);
    const GameObject& level = *loaded.roots[0];
    std::vector<std::pair<std::string, std::vector<int>>> drawn;
    for (const auto& child : level.children())
        if (const TileLayer* layer = child->GetComponent<TileLayer>()) drawn.emplace_back(child->name(), layer->tiles);
    // The group's layer comes first, as it does in the map. Only part of its name is compared,
    // which leaves open whether the group's name is added to it.
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Pair(testing::HasSubstr("Back"), testing::ElementsAre(0, 4, 0, 1)),
                                            testing::Pair("Front", testing::ElementsAre(-1, 4, 4, -1))));
}

TEST_F(TiledMapLoaderTest, ATileLayerIsDrawnWithItsTopLeftAtTheMapsTopLeft) {
    // Loaded into the engine, because the renderer draws what the engine holds. The map covers x 0
    // to 2 and y 0 to 2, so the camera below looks at its centre.
    engine->scenes().LoadSceneFile(SceneOfMap(MapOf({"#o", ".."})));
    GameObject& eye = engine->CreateObject("Camera");
    eye.transform().set_position({1.f, 1.f, -10.f});
    // 270 pixels high for 2 x 8.4375 units: 16 pixels a unit, world (1, 1) at pixel (240, 135).
    eye.AddComponent<Camera>().backgroundColor = Color::black();
    Renderer renderer(folder.path());
    Image frame(Renderer::kWidth, Renderer::kHeight);
    renderer.Render(*engine, frame);
    // The '#' tile covers x 0 to 1 and y 1 to 2, which is pixels 224 to 239 across and 119 to 134
    // down. Its first and last pixels are read here, then the top-right corner of the 'o' tile,
    // which ends at pixel 255.
    EXPECT_EQ(frame.at(224, 119), TileColour(0));
    EXPECT_EQ(frame.at(239, 134), TileColour(0));
    EXPECT_EQ(frame.at(255, 119), TileColour(4));
    // One pixel above the tile and one below it must be background, so a shift by a single row in
    // either direction fails.
    EXPECT_EQ(frame.at(230, 118), PackRgba(0, 0, 0));
    EXPECT_EQ(frame.at(230, 135), PackRgba(0, 0, 0));
}

TEST_F(TiledMapLoaderTest, PixelsPerUnitScalesTheMap) {
    Json map = MapOf({"##", ".."});
    // At 32 pixels a unit, a 16-pixel tile is half a unit and the 2x2 map is one unit square. The
    // top row is then 1 by 0.5, centred at (0.5, 0.75).
    map["properties"] = {Property("pixelsPerUnit", "int", 32)};
    const LoadedSceneData loaded = Load(map);
    EXPECT_THAT(Boxes(*loaded.roots[0]), testing::ElementsAre(IsBox(Box{"Solid", 0.5f, 0.75f, 1.f, 0.5f})));
    // The drawn tileset must use the same scale as the colliders, or picture and ground would
    // drift apart.
    EXPECT_EQ(Child(*loaded.roots[0], "Ground").GetComponent<TileLayer>()->mapTileset->pixelsPerUnit(), 32.f);
}

TEST_F(TiledMapLoaderTest, ObjectsComeFromPrefabsWithOverridesAndReferencesByObjectId) {
    // "Guard" points to object 7, further down this list, and to object 9 in a later layer, so
    // references can only be resolved once the objects they name exist. The prefab is named by
    // "type" in one object and by "class" in another; both must work.
    const Json objects = Json::array({
        {{"id", 4},
         {"name", "Guard"},
         {"type", "prefabs/probe.json"},
         {"x", 16},
         {"y", 16},
         {"width", 32},
         {"height", 8},
         {"properties",
          {Property("MapProbe.count", "int", 3), Property("MapProbe.speed", "float", 2.5), Property("MapProbe.armed", "bool", true),
           Property("MapProbe.label", "string", "north"), Property("MapProbe.tint", "color", "#80ff0000"),
           Property("MapProbe.target", "object", 9), Property("MapProbe.partner", "object", 7), Property("tag", "string", "Boss"),
           Property("layer", "string", "Enemies"), Property("active", "bool", false)}}},
        {{"id", 7}, {"name", "Point"}, {"class", "prefabs/probe.json"}, {"point", true}, {"x", 8}, {"y", 24}},
        {{"id", 8}, {"type", "bounds"}, {"x", -16}, {"y", 0}, {"width", 96}, {"height", 48}},
    });
    // A tile object, as its "gid" shows: its y marks the bottom edge, whereas a rectangle's y
    // marks the top.
    const Json later = Json::array(
        {{{"id", 9}, {"name", "Door"}, {"type", "prefabs/plain.json"}, {"gid", 5}, {"x", 32}, {"y", 32}, {"width", 16}, {"height", 16}}});
    const Json map = Map(Json::array({TileLayerJson("Ground", {"....", "....", "....", "...."}),
                                      {{"type", "objectgroup"}, {"name", "Actors"}, {"objects", objects}},
                                      {{"type", "objectgroup"}, {"name", "Doors"}, {"objects", later}}}));
    const LoadedSceneData loaded = Load(map);
    const GameObject& level = *loaded.roots[0];
    const GameObject& actors = Child(level, "Actors");
    // An assertion, so that the lookups below do not go on with the wrong set of objects.
    ASSERT_EQ(actors.children().size(), 2u);  // the bounds are no object
    const GameObject& guard = Child(actors, "Guard");
    const GameObject& point = Child(actors, "Point");
    const GameObject& door = Child(Child(level, "Doors"), "Door");

    const MapProbe& probe = *guard.GetComponent<MapProbe>();
    EXPECT_EQ(probe.count, 3);
    EXPECT_EQ(probe.speed, 2.5f);
    EXPECT_TRUE(probe.armed);
    EXPECT_EQ(probe.label, "north");
    // The colour text puts alpha first: "#80ff0000" is alpha 0x80, or 128 of 255, and full red.
    EXPECT_EQ(probe.tint, (Color{1.f, 0.f, 0.f, 128.f / 255.f}));
    // The same kind of property fills both references: a GameObject field gets the object itself,
    // a component field gets that component of the object.
    EXPECT_EQ(probe.target.get(), &door);
    EXPECT_EQ(probe.partner.get(), point.GetComponent<MapProbe>());
    EXPECT_EQ(guard.tag(), "Boss");
    EXPECT_EQ(engine->layers().LayerToName(guard.layer()), "Enemies");
    EXPECT_FALSE(guard.activeSelf());
    // Overrides belong to the one placed object. "Point" comes from the same prefab and must keep
    // its default.
    EXPECT_EQ(point.GetComponent<MapProbe>()->count, 0);

    // A 4-tile-high map: a rectangle stands on its bottom-centre, a tile object on its bottom-left
    // corner plus half its width; z is the prefab's.
    EXPECT_EQ(guard.transform().localPosition(), (Vector3{2.f, 2.5f, 3.f}));
    EXPECT_EQ(point.transform().localPosition(), (Vector3{0.5f, 2.5f, 3.f}));
    EXPECT_EQ(door.transform().localPosition(), (Vector3{2.5f, 2.f, 0.f}));
    const TiledMap& placed = *level.GetComponent<TiledMap>();
    // The rectangle runs from pixel -16 to 80 across and 0 to 48 down, which gives x -1 to 5 and y
    // 4 - 3 = 1 to 4. It is not clipped to the four-unit-wide map.
    EXPECT_EQ(placed.localBoundsMin(), (Vector3{-1.f, 1.f, 0.f}));
    EXPECT_EQ(placed.localBoundsMax(), (Vector3{5.f, 4.f, 0.f}));
}

TEST_F(TiledMapLoaderTest, WithoutABoundsObjectTheWholeMapIsTheLevelsBounds) {
    const LoadedSceneData loaded = Load(MapOf({"....", "...."}));
    // Four tiles by two at the default scale of one unit per tile.
    EXPECT_EQ(loaded.roots[0]->GetComponent<TiledMap>()->localBoundsMax(), (Vector3{4.f, 2.f, 0.f}));
}

TEST_F(TiledMapLoaderTest, TheSceneRecordsEveryFileItsLoadRead) {
    // Has no name and uses a prefab, so that the list of files read must also include one reached
    // through a map object.
    const Json objects = Json::array({{{"id", 1}, {"type", "prefabs/plain.json"}, {"x", 0}, {"y", 0}}});
    const Scene& scene = engine->scenes().LoadSceneFile(
        SceneOfMap(Map(Json::array({TileLayerJson("Ground", {"#."}), {{"type", "objectgroup"}, {"name", "O"}, {"objects", objects}}}))));
    std::vector<std::string> names;
    // Made relative to the temporary folder and written with forward slashes, so the expected
    // names hold on any platform. The comparison ignores order but not count: a file listed twice
    // would fail.
    for (const auto& file : scene.sourceFiles()) names.push_back(file.lexically_relative(folder.path()).generic_string());
    EXPECT_THAT(names, testing::UnorderedElementsAre("scenes/level.json", "maps/test.tmj", "maps/tiles.tsj", "maps/tiles.png",
                                                     "prefabs/plain.json"));
}

// One fault per case, made to a map that loads: the message names the map, layer, object and
// property, and the scene is not built.
TEST_F(TiledMapLoaderTest, AFaultInAMapNamesItsPlaceAndBuildsNothing) {
    const Json good =
        Map(Json::array({TileLayerJson("Ground", {"#.", ".."}),
                         {{"type", "objectgroup"},
                          {"name", "Actors"},
                          {"objects", Json::array({{{"id", 1}, {"name", "A"}, {"type", "prefabs/probe.json"}, {"x", 0}, {"y", 0}},
                                                   {{"id", 2}, {"name", "B"}, {"type", "prefabs/plain.json"}, {"x", 0}, {"y", 0}}})}}}));
    // Shows that the unedited map loads, so an error in a case below comes from its edit.
    ASSERT_NO_THROW(Load(good));
    using Edit = std::function<void(Json & map, Json & tileset)>;
    // Picks object 1 'A' by position: the object layer is second and 'A' is first in it. Edits
    // that move the layers must not rely on this.
    const auto object = [](Json& map) -> Json& { return map["layers"][1]["objects"][0]; };
    // Returns an edit that replaces the object's whole property list with one entry. It captures
    // by value because the edit runs later, when the arguments are gone.
    const auto setProperty = [object](const std::string& name, const std::string& type, const Json& value) {
        return Edit([=](Json& map, Json&) { object(map)["properties"] = {Property(name, type, value)}; });
    };
    // The error is only a part of the expected message, which leaves out text that comes from
    // below the loader, such as the reason a file could not be opened.
    struct Case {
        Edit edit;
        std::string error;
    };
    const std::string map = "maps/test.tmj: ";
    // The start shared by the messages about object 'A'. A name appears after the id only if the
    // object has one, so the nameless bounds objects further down are reported as "object 5" or
    // "object 6".
    const std::string a = map + "layer 'Actors': object 1 'A': ";
    // Several values sit just past a limit. 4294967296 is one more than 32 bits hold and must be
    // refused, not wrapped to 0, an empty cell. An x of 3.2e7 pixels is accepted as a number but
    // becomes 3.2e7 / 16 = 2e6 units, beyond the limit for positions.
    const Case cases[] = {
        // The map itself.
        {[](Json& m, Json&) { m["orientation"] = "isometric"; }, "maps/test.tmj: orientation: only orthogonal maps are supported"},
        {[](Json& m, Json&) { m["infinite"] = true; },
         "maps/test.tmj: infinite: infinite maps are not supported; give the map a fixed size"},
        {[](Json& m, Json&) { m["tilewidth"] = 32; }, "maps/test.tmj: the map's tiles must be 16x16 pixels"},
        {[](Json& m, Json&) { m["width"] = 0; }, "maps/test.tmj: width: 0 is outside 1..100000"},
        {[](Json& m, Json&) {
             // Each side is within 1 to 100000, but 3000 * 3000 = 9000000 cells exceed the total
             // allowed, so the product needs a check of its own.
             m["width"] = 3000;
             m["height"] = 3000;
         },
         "maps/test.tmj: a map holds at most 4000000 cells, this one 9000000"},
        {[](Json& m, Json&) { m["properties"] = {Property("gravity", "float", 2)}; },
         "maps/test.tmj: property 'gravity': unknown property (known: pixelsPerUnit)"},
        {[](Json& m, Json&) { m["properties"] = {Property("pixelsPerUnit", "float", 2.5)}; },
         "maps/test.tmj: property 'pixelsPerUnit': expected an int property, got float"},
        {[](Json& m, Json&) { m["properties"] = {Property("pixelsPerUnit", "int", 0)}; },
         "maps/test.tmj: property 'pixelsPerUnit': 0 is outside 1..1024"},
        {[](Json& m, Json&) {
             // Both entries have the same value; repeating a property is an error even when the
             // two agree.
             m["properties"] = {Property("pixelsPerUnit", "int", 8), Property("pixelsPerUnit", "int", 8)};
         },
         "maps/test.tmj: property 'pixelsPerUnit': the property is given twice"},
        // Tilesets.
        {[](Json& m, Json&) { m["tilesets"][0]["source"] = "gone.tsj"; }, "maps/test.tmj: tilesets: source: "},
        {[](Json& m, Json&) { m["tilesets"][0]["source"] = "../../outside.tsj"; },
         "maps/test.tmj: tilesets: source: the path '../../outside.tsj' leads out of the assets folder"},
        {[](Json& m, Json&) { m["tilesets"][0]["source"] = "/etc/passwd"; },
         "maps/test.tmj: tilesets: source: the path '/etc/passwd' must be relative"},
        {[](Json&, Json& t) { t["image"] = "missing.png"; }, "maps/tiles.tsj: image: "},
        {[](Json&, Json& t) { t["tilewidth"] = 8; }, "maps/tiles.tsj: tiles are 16x16 pixels, not 8x16"},
        {[](Json&, Json& t) {
             // Six columns of 16 pixels need 96, and the picture is 80 wide.
             t["tilecount"] = 6;
             t["columns"] = 6;
         },
         "do not fit the 80x32 picture"},
        {[](Json&, Json& t) { t.erase("image"); },
         "maps/tiles.tsj: a tileset needs one picture (\"image\"); collections of images are not supported"},
        {[](Json& m, Json&) {
             // The first tileset holds numbers 1 to 5, so one starting at 3 would claim 3 to 5 a
             // second time.
             m["tilesets"].push_back({{"firstgid", 3}, {"source", "tiles.tsj"}});
         },
         "maps/test.tmj: tileset 'tiles': its tile numbers (from 3) overlap those of tileset 'tiles'"},
        {[](Json&, Json& t) { t["tiles"][0]["properties"].push_back(Property("slippery", "bool", true)); },
         "maps/tiles.tsj: tile 0: property 'slippery': unknown property (known: solid, oneWay, hazard, damage)"},
        {[](Json&, Json& t) { t["tiles"][0]["properties"].push_back(Property("hazard", "bool", true)); },
         "maps/tiles.tsj: tile 0: a tile is at most one of solid, oneWay and hazard"},
        {[](Json&, Json& t) { t["tiles"][0]["properties"].push_back(Property("damage", "int", 3)); },
         "maps/tiles.tsj: tile 0: property 'damage': only a hazard tile deals damage"},
        {[](Json&, Json& t) { t["tiles"][2]["properties"][1] = Property("damage", "int", -1); },
         "maps/tiles.tsj: tile 2: property 'damage': -1 is outside 0..1000000000"},
        {[](Json&, Json& t) { t["tiles"][0]["properties"][0] = Property("solid", "string", "yes"); },
         "maps/tiles.tsj: tile 0: property 'solid': expected a bool property, got string"},
        {[](Json&, Json& t) { t["tiles"][0]["id"] = 9; }, "maps/tiles.tsj: tiles[0]: id: 9 is outside 0..4"},
        // Tile layers.
        {[](Json& m, Json&) { m["layers"][0]["data"].erase(0); }, "maps/test.tmj: layer 'Ground': data: expected 4 tiles, got 3"},
        {[](Json& m, Json&) { m["layers"][0]["encoding"] = "base64"; },
         "maps/test.tmj: layer 'Ground': encoding: only tile layers stored as CSV are supported"},
        {[](Json& m, Json&) { m["layers"][0]["data"][1] = 0x80000001u; },
         "maps/test.tmj: layer 'Ground': cell (1, 0): flipped or rotated tiles are not supported"},
        {[](Json& m, Json&) { m["layers"][0]["data"][3] = 6; },
         "maps/test.tmj: layer 'Ground': cell (1, 1): tile number 6 belongs to no tileset"},
        {[](Json& m, Json&) { m["layers"][0]["data"][3] = -1; },
         "maps/test.tmj: layer 'Ground': cell (1, 1): expected a tile number, got -1"},
        // Cells that are no tile numbers, before and among good ones.
        {[](Json& m, Json&) { m["layers"][0]["data"][1] = "1"; },
         "maps/test.tmj: layer 'Ground': cell (1, 0): expected a tile number, got \"1\""},
        {[](Json& m, Json&) { m["layers"][0]["data"][0] = Json::array({1}); },
         "maps/test.tmj: layer 'Ground': cell (0, 0): expected a tile number, got [1]"},
        {[](Json& m, Json&) { m["layers"][0]["data"][2] = 4294967296ULL; },
         "maps/test.tmj: layer 'Ground': cell (0, 1): expected a tile number, got 4294967296"},
        {[](Json& m, Json&) {
             // Two bad cells of different kinds: the earlier one must be reported, although the
             // later one is a proper number that merely belongs to no tileset.
             m["layers"][0]["data"][1] = 1.5;
             m["layers"][0]["data"][3] = 6;
         },
         "maps/test.tmj: layer 'Ground': cell (1, 0): expected a tile number, got 1.5"},
        {[](Json& m, Json&) {
             // The list is both too long and holds a null; the wrong count must be reported ahead
             // of the bad cell.
             m["layers"][0]["data"][1] = nullptr;
             m["layers"][0]["data"].push_back(1);
         },
         "maps/test.tmj: layer 'Ground': data: expected 4 tiles, got 5"},
        {[](Json& m, Json&) { m["layers"][0]["data"] = "1,0,0,0"; }, "maps/test.tmj: layer 'Ground': data: expected a list, got "},
        {[](Json& m, Json&) {
             // The group is built from a copy of the layer before it takes that layer's place. The
             // bad cell is then one level deeper and must still be found.
             m["layers"][0] = {{"type", "group"}, {"name", "G"}, {"layers", Json::array({m["layers"][0]})}};
             m["layers"][0]["layers"][0]["data"][3] = 6;
         },
         "tile number 6 belongs to no tileset"},
        {[](Json& m, Json&) { m["layers"][0]["offsetx"] = 4; },
         "maps/test.tmj: layer 'Ground': layers may not be offset; move what they hold instead"},
        {[](Json& m, Json&) { m["layers"][0]["properties"] = {Property("sortingOrder", "string", "front")}; },
         "maps/test.tmj: layer 'Ground': property 'sortingOrder': expected an int property, got string"},
        {[](Json& m, Json&) {
             // Added at the end, so the layers before it are valid and loading gets as far as this
             // one.
             m["layers"].push_back({{"type", "imagelayer"}, {"name", "Sky"}});
         },
         "maps/test.tmj: layer 'Sky': layers of type 'imagelayer' are not supported"},
        // Objects.
        {[object](Json& m, Json&) { object(m).erase("type"); },
         a + "type: an object needs a type (class) naming its prefab, such as \"prefabs/raptor.json\""},
        {[object](Json& m, Json&) { object(m)["type"] = "prefabs/none.json"; }, a + "type: cannot load the prefab 'prefabs/none.json': "},
        {[object](Json& m, Json&) { object(m)["type"] = "../prefabs/probe.json"; },
         a + "type: the path '../prefabs/probe.json' leads out of the assets folder"},
        {[object](Json& m, Json&) { object(m)["rotation"] = 90; }, a + "rotation: rotated objects are not supported"},
        {[object](Json& m, Json&) { object(m)["template"] = "guard.tx"; },
         a + "object templates are not supported; detach the object from its template"},
        {[object](Json& m, Json&) { object(m)["polygon"] = Json::array(); },
         a + "a polygon object cannot place a prefab; use a point, a rectangle or a tile"},
        {[object](Json& m, Json&) { object(m)["x"] = 1e300; }, a + "x: 1e+300 is outside ±1000000000.0"},
        {[object](Json& m, Json&) { object(m)["x"] = 3.2e7; }, a + "the local position [2e+06, 2, 3] is outside ±1e+06"},
        {[](Json& m, Json&) { m["layers"][1]["objects"][1]["id"] = 1; },
         map + "layer 'Actors': object 1 'B': another object has the same id"},
        {setProperty("MapProbe.count", "string", "three"), a + "property 'MapProbe.count': expected an integer, got a string"},
        {setProperty("MapProbe.count", "float", 2.5), a + "property 'MapProbe.count': expected an integer, got a number"},
        {setProperty("MapProbe.count", "int", 18446744073709551615ULL),
         a + "property 'MapProbe.count': an int property needs a whole number, got 18446744073709551615"},
        {setProperty("MapProbe.count", "int", 4294967296LL), a + "property 'MapProbe.count': the integer 4294967296 is out of range"},
        {[](Json& m, Json&) { m["layers"][1]["type"] = 3; }, "maps/test.tmj: layer 'Actors': type: expected a string, got a number"},
        {setProperty("MapProbe.cuont", "int", 2), a + "property 'MapProbe.cuont': MapProbe has no field 'cuont'"},
        {setProperty("MapProbe.doubled", "int", 2), a + "property 'MapProbe.doubled': 'doubled' is read-only"},
        {setProperty("Nope.count", "int", 2), a + "property 'Nope.count': unknown component type 'Nope'"},
        {setProperty("BoxCollider2D.isTrigger", "bool", true), a + "property 'BoxCollider2D.isTrigger': the prefab has no BoxCollider2D"},
        {setProperty("MapProbe.tint", "color", "red"),
         a + "property 'MapProbe.tint': a color property needs \"#AARRGGBB\" or \"#RRGGBB\", got \"red\""},
        {setProperty("MapProbe.target", "object", 5),
         a + "property 'MapProbe.target': no object of the map with id 5 becomes a scene object"},
        {setProperty("MapProbe.partner", "object", 2), a + "property 'MapProbe.partner': 'B' has no MapProbe"},
        {setProperty("MapProbe.label", "file", "x.txt"),
         a + "property 'MapProbe.label': a file property cannot set a field; use a string naming the asset"},
        {setProperty("MapProbe.label", "class", Json::object()),
         a + "property 'MapProbe.label': properties of type 'class' are not supported (string, int, float, bool, color, file, object)"},
        {setProperty("speed", "float", 1),
         a + "property 'speed': unknown property: an object takes \"Component.field\", \"active\", \"tag\" and \"layer\""},
        {setProperty("active", "int", 1), a + "property 'active': expected a bool property, got int"},
        {setProperty("layer", "string", "Lava"), a + "property 'layer': no layer is named 'Lava'"},
        {[](Json& m, Json&) {
             // The first bounds object is valid by itself, so the error must name the second,
             // object 6.
             m["layers"][1]["objects"].push_back({{"id", 5}, {"type", "bounds"}, {"x", 0}, {"y", 0}, {"width", 16}, {"height", 16}});
             m["layers"][1]["objects"].push_back({{"id", 6}, {"type", "bounds"}, {"x", 0}, {"y", 0}, {"width", 16}, {"height", 16}});
         },
         map + "layer 'Actors': object 6: a map has at most one object of type \"bounds\""},
        {[](Json& m, Json&) {
             // Without a width and height this is a point, which encloses no area.
             m["layers"][1]["objects"].push_back({{"id", 5}, {"type", "bounds"}, {"x", 0}, {"y", 0}});
         },
         map + "layer 'Actors': object 5: the bounds must be a rectangle with a width and a height"},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, so that faults do not add up.
        Json broken = good, brokenTileset = tileset;
        c.edit(broken, brokenTileset);
        // LoadError saves the fixture's tileset, so the edited one is swapped in for the call. It
        // is put back before the check, leaving the next case to start from the good one.
        const Json keptTileset = tileset;
        tileset = brokenTileset;
        const std::string error = LoadError(broken);
        tileset = keptTileset;
        // Prints the whole edited map on failure, because the cases have no names.
        EXPECT_THAT(error, HasSubstr(c.error)) << broken.dump();
    }
    // Checked once after all the failed loads: an object left behind by any of them, if active,
    // would still be in the engine. The good map loaded at the start does not count, since its
    // objects were only returned to the test.
    std::vector<std::string> built;
    engine->ForEachActiveObject([&](GameObject& o) {
        built.push_back(o.Path());
        return true;
    });
    EXPECT_THAT(built, testing::IsEmpty());
}

TEST_F(TiledMapLoaderTest, AMapPathMustStayInTheAssetsFolder) {
    // A path that climbs out, an absolute one and one inside the folder with no file behind it;
    // the same exception type is expected for the three.
    for (const char* path : {"../outside.tmj", "/tmp/outside.tmj", "maps/missing.tmj"}) {
        const auto scene = folder.Write(
            "scenes/level.json",
            std::string(
                R"({ "scene": "Level", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": ")") +
                path + R"(" } } ] } ] })");
        EXPECT_THROW(SceneLoader::LoadSceneFile(scene, *engine), SceneDataError) << path;
    }
    // This path begins inside "maps" and only leaves the folder once its ".." parts are worked
    // out, so a look at its start is not enough. It is caught by hand because the message is
    // checked too.
    try {
        const auto scene = folder.Write(
            "scenes/level.json",
            R"({ "scene": "Level", "objects": [ { "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": "maps/../../outside.tmj" } } ] } ] })");
        SceneLoader::LoadSceneFile(scene, *engine);
        // Reached only if nothing was thrown; without it a successful load would pass the test
        // silently.
        ADD_FAILURE() << "a map outside the assets folder loaded";
    } catch (const SceneDataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("TiledMap.map: the path 'maps/../../outside.tmj' leads out of the assets folder"));
    }
}

}  // namespace
}  // namespace engine
