/*
 * Writes broken, circular or out-of-bounds level data into a temporary assets folder and checks
 * that the refusal names the file at fault and the reason. Most cases pass a scrap of JSON to
 * SceneError, which wraps it in a one-object scene, loads that through the engine and hands back
 * the error text. Readers tested without a scene go through ErrorOf instead. Files stay in the
 * folder from one case to the next within a test, so the order of cases matters wherever two of
 * them touch the same file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "Replay.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/rendering/Image.h"
#include "platform/engine/rendering/SpriteAtlas.h"
#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneList.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/packages/aigraph/AIGraphLoader.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

// 100,000 opening brackets followed by as many closing ones. The text is balanced, so depth is its
// only fault, far past the 256 levels named in the message below.
const std::string kDeep = std::string(100'000, '[') + std::string(100'000, ']');
constexpr const char* kTooDeep = "arrays and objects nested deeper than the 256 levels a file may have";

// Swaps the first match of from in a copy of the text. A missing match fails the test but lets it
// go on with the text unchanged; without that check, replace would throw on npos. The search is
// case-sensitive, which lets "ASSET" serve as a placeholder beside the key "asset".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Level data in a temporary assets folder, loaded by a real engine, as the game loads it.
class HostileLevelDataTest : public ::testing::Test {
protected:
    // Puts a complete, loadable tileset and map on disk, so that a test need only break the one
    // file it is about. The maps folder is created before the picture is saved into it.
    HostileLevelDataTest() {
        Image picture(32, 16, PackRgba(10, 20, 30));
        std::filesystem::create_directories(assets.path() / "maps");
        picture.SavePng(assets.path() / "maps/tiles.png");
        assets.Write("maps/tiles.tsj", kTileset);
        assets.Write("maps/level.tmj", kMap);
        engine = std::make_unique<Engine>(EngineOptions{.assetsRoot = assets.path()});
        framework::RegisterFrameworkTypes(engine->registry());
    }

    // The error of loading a scene of one object with the given members.
    std::string SceneError(const std::string& members) {
        // The members follow the name and a comma, so they must be a non-empty list without a
        // leading comma, such as "position": [1, 2]. The same scene path is used for each call.
        const auto scene = assets.Write("scenes/level.json", R"({ "scene": "Level", "objects": [ { "name": "A", )" + members + " } ] }");
        try {
            engine->scenes().LoadSceneFile(scene);
        } catch (const SceneDataError& e) {
            return e.what();
        }
        // Reached only when nothing was thrown. No expected error contains this word, so a load
        // that wrongly succeeds fails the caller's match. Exceptions other than SceneDataError are
        // not caught here and fail the test.
        return "loaded";
    }

    // Runs a reader directly and returns its message, or "read" if it did not throw. It accepts
    // any std::exception, where SceneError insists on SceneDataError.
    static std::string ErrorOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "read";
    }

    // Two columns of 16 pixels and one row of 16 match the 32 by 16 picture saved by the
    // constructor. Keep the two in step when changing either.
    static constexpr const char* kTileset =
        R"({ "name": "tiles", "image": "tiles.png", "tilewidth": 16, "tileheight": 16, "columns": 2, "tilecount": 2, "tiles": [ { "id": 0 } ] })";
    // The layer is 2 by 1 cells. With firstgid 1, the value 1 means tile 0 of the tileset and 0
    // means an empty cell.
    static constexpr const char* kMap =
        R"({ "orientation": "orthogonal", "tilewidth": 16, "tileheight": 16, "width": 2, "height": 1, "infinite": false,
             "layers": [ { "type": "tilelayer", "name": "Ground", "width": 2, "height": 1, "data": [1, 0] } ],
             "tilesets": [ { "firstgid": 1, "source": "tiles.tsj" } ] })";
    static constexpr const char* kPlaceMap = R"("components": [ { "type": "TiledMap", "fields": { "map": "maps/level.tmj" } } ])";

    // Declared before the engine, so the engine is destroyed first, while its assets folder still
    // exists.
    testing_support::TempFolder assets;
    std::unique_ptr<Engine> engine;
};

TEST_F(HostileLevelDataTest, DeepNestingIsRefusedByEveryReaderNamingTheFile) {
    struct Case {
        const char* reader;
        std::function<std::string()> error;
        const char* file;
    };
    // The lambdas write their files only when the loop below calls them, so a later case can
    // repair what an earlier one broke. The captures are by reference and stay valid because the
    // loop runs in the same scope.
    const Case cases[] = {
        {"scene", [&] { return SceneError(R"("position": )" + kDeep); }, "scenes/level.json"},
        {"prefab",
         [&] {
             assets.Write("prefabs/deep.json", R"({ "name": "Deep", "tag": )" + kDeep + "}");
             return SceneError(R"("prefab": "prefabs/deep.json")");
         },
         "prefabs/deep.json"},
        {"map",
         [&] {
             assets.Write("maps/level.tmj", Replaced(kMap, "[1, 0]", "[1, " + kDeep + "]"));
             return SceneError(kPlaceMap);
         },
         "maps/level.tmj"},
        {"tileset",
         [&] {
             // Restores the map that the previous case broke. Otherwise loading would stop at the
             // map and the error would never name the tileset.
             assets.Write("maps/level.tmj", kMap);
             assets.Write("maps/tiles.tsj", Replaced(kTileset, R"("id": 0)", R"("id": )" + kDeep));
             return SceneError(kPlaceMap);
         },
         "maps/tiles.tsj"},
        {"graph",
         [&] {
             const auto file = assets.Write("graphs/deep.json", R"({ "entry": "Idle", "states": )" + kDeep + "}");
             return ErrorOf([&] { (void)aigraph::AIGraphLoader::Load(file, *engine); });
         },
         "graphs/deep.json"},
        {"atlas",
         [&] {
             const auto file = assets.Write("sprites/deep.json", R"({ "image": "tiles.png", "sprites": )" + kDeep + "}");
             return ErrorOf([&] { (void)SpriteAtlas::Load(file); });
         },
         "sprites/deep.json"},
        {"layer table",
         [&] {
             const auto file = assets.Write("layers.json", R"({ "layers": )" + kDeep + "}");
             return ErrorOf([&] { (void)Layers::Load(file); });
         },
         "layers.json"},
        {"scene list",
         [&] {
             const auto file = assets.Write("scenes.json", R"({ "scenes": )" + kDeep + "}");
             return ErrorOf([&] { SceneList().LoadListFile(file); });
         },
         "scenes.json"},
        {"bindings",
         [&] {
             const auto file = assets.Write("bindings.json", R"({ "keyboard": )" + kDeep + "}");
             return ErrorOf([&] { (void)InputBindings::Load(file); });
         },
         "bindings.json"},
        {"replay",
         [&] {
             const auto file = assets.Write("run.replay.json", R"({ "format": "brontovex-replay", "frames": )" + kDeep + "}");
             return ErrorOf([&] { (void)brontovex::Replay::Load(file); });
         },
         "run.replay.json"},
    };
    for (const Case& c : cases) {
        const std::string error = c.error();
        // The path must be followed by a line number, so the message has to point into the nested
        // file itself, not just at the scene that led to it.
        EXPECT_THAT(error, HasSubstr((assets.path() / c.file).string() + ": line ")) << c.reader;
        EXPECT_THAT(error, HasSubstr(kTooDeep)) << c.reader;
    }
}

TEST_F(HostileLevelDataTest, APathInLevelDataLeadingOutOfTheAssetsOrToAnythingButARegularFileIsRefused) {
    testing_support::TempFolder outside;
    // A valid prefab, so its place outside the assets folder is the only reason to refuse it.
    const auto elsewhere = outside.Write("prefab.json", R"({ "name": "Elsewhere" })");
    std::filesystem::create_directories(assets.path() / "prefabs");
    std::filesystem::create_symlink("/dev/zero", assets.path() / "prefabs/zero.json");
    std::filesystem::create_symlink(elsewhere, assets.path() / "prefabs/elsewhere.json");
    // A symlink may be created before its target exists, which makes it possible to build two
    // links that point at each other.
    std::filesystem::create_symlink("loop-b.json", assets.path() / "prefabs/loop-a.json");
    std::filesystem::create_symlink("loop-a.json", assets.path() / "prefabs/loop-b.json");
    // Opening a pipe for reading normally blocks until a writer appears, so the loader has to look
    // at the file type first or this test would hang. The assertion stops the test if no pipe
    // could be made, since the case would then be about an absent file.
    ASSERT_EQ(::mkfifo((assets.path() / "prefabs/pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* members;
        const char* error;
    };
    const Case cases[] = {
        {R"("prefab": "/dev/zero")", "A: prefab: the path '/dev/zero' must be relative"},
        {R"("prefab": "prefabs/zero.json")", "A: prefab: the path 'prefabs/zero.json' leads out of the assets folder"},
        {R"("prefab": "prefabs/elsewhere.json")", "A: prefab: the path 'prefabs/elsewhere.json' leads out of the assets folder"},
        {R"("prefab": "../../../../../../../../etc/passwd")", "leads out of the assets folder"},
        {R"("prefab": "prefabs/loop-a.json")", "A: prefab: the path 'prefabs/loop-a.json' cannot be followed"},
        {R"("prefab": "prefabs/pipe.json")", "prefabs/pipe.json: is not a regular file"},
        {R"("components": [ { "type": "TiledMap", "fields": { "map": "prefabs/zero.json" } } ])",
         "A: TiledMap.map: the path 'prefabs/zero.json' leads out of the assets folder"},
    };
    for (const Case& c : cases) {
        const std::string error = SceneError(c.members);
        EXPECT_THAT(error, HasSubstr((assets.path() / "scenes/level.json").string() + ": ")) << c.members;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.members;
    }
    // The scene file calls itself "Level", so that name on the active scene would reveal a refused
    // load that had still taken effect.
    EXPECT_NE(engine->scenes().activeScene().name(), "Level") << "nothing is loaded half-way";
}

TEST_F(HostileLevelDataTest, APrefabOrMapThatIncludesItselfIsRefusedNamingTheCycle) {
    struct Case {
        std::vector<std::pair<const char*, std::string>> files;
        const char* members;
        const char* cycle;
    };
    const std::string poolOf =
        R"({ "name": "P", "components": [ { "type": "MultipleObjectPooler", "fields": { "Pool": [ { "GameObjectToPool": { "asset": "ASSET" }, "PoolSize": 1 } ] } } ] })";
    // The cycles close in different ways: a prefab pooling itself, two prefabs joined by a pool
    // entry and a "prefab" key, and a prefab whose map places that same prefab as an object. The
    // expected chain starts and ends with the same path.
    const Case cases[] = {
        {{{"prefabs/arena.json", Replaced(poolOf, "ASSET", "prefabs/arena.json")}},
         R"("prefab": "prefabs/arena.json")",
         "includes itself: prefabs/arena.json -> prefabs/arena.json"},
        {{{"prefabs/a.json", Replaced(poolOf, "ASSET", "prefabs/b.json")},
          {"prefabs/b.json", R"({ "name": "B", "prefab": "prefabs/a.json" })"}},
         R"("prefab": "prefabs/a.json")",
         "includes itself: prefabs/a.json -> prefabs/b.json -> prefabs/a.json"},
        {{{"prefabs/mapper.json", std::string(R"({ "name": "M", )") + kPlaceMap + " }"},
          {"maps/level.tmj",
           Replaced(
               kMap, R"("layers": [)",
               R"("layers": [ { "type": "objectgroup", "name": "Things", "objects": [ { "id": 1, "type": "prefabs/mapper.json", "x": 0, "y": 0 } ] },)")}},
         R"("prefab": "prefabs/mapper.json")",
         "includes itself: prefabs/mapper.json -> maps/level.tmj -> prefabs/mapper.json"},
    };
    for (const Case& c : cases) {
        // All files of a case are written before loading, because they refer to one another.
        for (const auto& [file, text] : c.files) assets.Write(file, text);
        EXPECT_THAT(SceneError(c.members), HasSubstr(c.cycle)) << c.members;
    }
}

TEST_F(HostileLevelDataTest, AMalformedPictureNamesItsFileAndTheMapIsNotLoaded) {
    const std::string good = Image(32, 16, PackRgba(1, 2, 3)).EncodePng();
    // The signature, then IHDR; the first IDAT follows at byte 33.
    std::string emptyIdat = good.substr(0, 33) + std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12) + good.substr(33);
    struct Case {
        std::string bytes;
        const char* error;
    };
    // Cutting 20 bytes removes the 12-byte IEND chunk and the last 8 bytes of IDAT, so IDAT's
    // length exceeds what is left. Cutting 4 leaves IEND with 8 of its 12 bytes. Byte 20 is the
    // first byte of the height, after 8 signature bytes, 8 of chunk header and 4 of width; the CRC
    // failure must be reported, not the huge height.
    const Case cases[] = {
        {"GIF89a", "broken PNG picture at byte 0: not a PNG picture"},
        {good.substr(0, good.size() - 20), "chunk IDAT claims"},
        {good.substr(0, good.size() - 4), "the file ends inside a chunk header"},
        {Replaced(good, "IHDR", "IHDr"), "chunk IHDr fails its CRC check"},
        {good.substr(0, 20) + '\x7f' + good.substr(21), "chunk IHDR fails its CRC check"},
        {emptyIdat, "an empty IDAT chunk"},
        {good + "trailing", "8 bytes after the IEND chunk"},
    };
    for (const Case& c : cases) {
        assets.Write("maps/tiles.png", c.bytes);
        const std::string error = SceneError(kPlaceMap);
        EXPECT_THAT(error, HasSubstr((assets.path() / "maps/tiles.png").string() + ": ")) << c.error;
        EXPECT_THAT(error, HasSubstr(c.error));
    }
    // With the good picture back, the same engine loads the same map, so the earlier refusals left
    // nothing behind that blocks a later load.
    assets.Write("maps/tiles.png", good);
    EXPECT_EQ(SceneError(kPlaceMap), "loaded");
}

}  // namespace
}  // namespace engine
