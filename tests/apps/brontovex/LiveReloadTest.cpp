/*
 * Edits level files on disk while a headless session plays them and checks what the reload does
 * with the session. The fixture writes a scene, its prefab and the prefab's graph to one folder
 * and keeps saved data in another. Play steps the session and hands it to the reload after every
 * frame, so an edit made between two Play calls is noticed by the second. A good edit restarts the
 * scene at frame 0, while a broken one leaves the running session in place and sets an error.
 */
#include "LiveReload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "PlaySession.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/ai/AIBrain.h"
#include "platform/framework/sound/SoundManager.h"
#include "progress/BrontovexProgressManager.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

using ::testing::HasSubstr;

// The raptor comes from raptor.json, which in turn names idle.json, so this scene depends on two
// more files, one of them only indirectly. The tests edit this text by exact substring, so a
// change of spacing here can break their replacements.
constexpr const char* kScene = R"({ "scene": "Reload",
  "objects": [
    { "id": "manager", "name": "GameManager", "components": [ { "type": "GameManager" } ] },
    { "id": "sound", "name": "SoundManager", "components": [ { "type": "SoundManager" } ] },
    { "id": "progress", "name": "ProgressManager", "components": [
      { "type": "BrontovexProgressManager", "fields": { "Scenes": [ { "SceneName": "Reload", "LevelUnlocked": true } ] } } ] },
    { "id": "ground", "name": "Ground", "position": [0, -1], "layer": "Platforms",
      "components": [ { "type": "BoxCollider2D", "fields": { "size": [40, 1] } } ] },
    { "id": "raptor", "prefab": "raptor.json", "position": [3, 0] } ] })";

constexpr const char* kPrefab = R"({ "name": "Raptor", "layer": "Enemies",
  "components": [ { "type": "Character" }, { "type": "BoxCollider2D" }, { "type": "PlatformerController" },
    { "type": "AIGraphBrain", "fields": { "Graphs": [ { "asset": "idle.json" } ] } } ] })";

constexpr const char* kGraph = R"({ "entry": "Idle", "states": [ { "name": "Idle" } ] })";

// Replaces the first occurrence only. A missing substring fails the test and returns the text
// unchanged, so an edit that no longer matches can't pass unnoticed as a file without a change.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The bytes and modification time of every file under a folder.
std::map<std::filesystem::path, std::pair<std::string, std::filesystem::file_time_type>> Snapshot(const std::filesystem::path& folder) {
    // The modification time is kept beside the bytes so that a file rewritten with identical
    // content still compares as different.
    std::map<std::filesystem::path, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = {bytes.str(), entry.last_write_time()};
    }
    return files;
}

// A small level (managers, ground, a raptor from a prefab with a graph brain) in a folder of its
// own, played headless with the data folder in another.
class LiveReloadTest : public ::testing::Test {
protected:
    // The data path is set before the session exists, so that whatever the session loads or saves
    // goes to the test's own folder. The three files must also be written before the session opens
    // the scene.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(data_.path());
        scene_ = level_.Write("scene.json", kScene);
        prefab_ = level_.Write("raptor.json", kPrefab);
        graph_ = level_.Write("idle.json", kGraph);
        session_ = std::make_unique<PlaySession>(7, scene_);
    }
    void TearDown() override {
        // The session ends first, while the data path still points at the test's folder.
        session_.reset();
        engine::Application::ClearPersistentDataPathOverride();
    }

    // Steps frames and lets the reload look after each, as the headless loop does.
    LiveReload::Result Play(int frames) {
        // Keeps the last result other than Unchanged, so quiet frames after a reload or a failure
        // don't hide it. Unchanged comes back only if no frame saw anything.
        LiveReload::Result last = LiveReload::Result::Unchanged;
        for (int i = 0; i < frames; ++i) {
            session_->Step({});
            if (const LiveReload::Result result = reload_.Update(session_); result != LiveReload::Result::Unchanged) last = result;
        }
        return last;
    }
    // In the level's scene or among the persistent managers.
    engine::GameObject* Find(std::string_view path) {
        // Searches the loaded scenes in order and returns the first match. Look objects up again
        // after a reload, since the restarted scene has objects of its own.
        for (engine::Scene* scene : session_->engine().LoadedScenes())
            if (engine::GameObject* found = scene->FindByPath(path)) return found;
        return nullptr;
    }
    std::string StateOfRaptor() {
        engine::GameObject* raptor = Find("Raptor");
        // A missing raptor or brain gives an empty name, which makes a comparison fail instead of
        // crashing the test.
        return raptor && raptor->GetComponent<framework::AIBrain>() ? raptor->GetComponent<framework::AIBrain>()->CurrentStateName() : "";
    }

    testing_support::TempFolder level_;
    testing_support::TempFolder data_;
    std::filesystem::path scene_, prefab_, graph_;
    std::unique_ptr<PlaySession> session_;
    LiveReload reload_{1};
};

TEST_F(LiveReloadTest, WatchesTheSceneFileItsPrefabsAndTheirGraphs) {
    Play(1);
    // Watched paths are absolute and normalised, so the expected ones are brought to the same form
    // before the sets are compared.
    const auto canonical = [](const std::filesystem::path& p) { return std::filesystem::absolute(p).lexically_normal(); };
    EXPECT_EQ(reload_.watchedFiles(), (std::set<std::filesystem::path>{canonical(scene_), canonical(prefab_), canonical(graph_)}));
}

TEST_F(LiveReloadTest, AnEditOfAnyFileTheSceneReadRestartsItWithTheChange) {
    struct Case {
        const char* what;
        std::string file;
        std::string content;
        const char* newObject;
        const char* raptorState;
    };
    const std::string sceneWithCrate =
        Replaced(kScene, R"("position": [3, 0] } ])", R"("position": [3, 0] }, { "id": "crate", "name": "Crate", "position": [6, 0] } ])");
    const std::string prefabWithTail =
        Replaced(kPrefab, R"("layer": "Enemies",)", R"("layer": "Enemies", "children": [ { "name": "Tail" } ],)");
    const Case cases[] = {
        {"scene", "scene.json", sceneWithCrate, "Crate", "Idle"},
        {"prefab", "raptor.json", prefabWithTail, "Raptor/Tail", "Idle"},
        {"graph", "idle.json", R"({ "entry": "Guard", "states": [ { "name": "Guard" } ] })", "Raptor", "Guard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already set up the first case. Later ones get the three original files
        // and a new session by hand, while reload_ and both folders carry over.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        Play(30);
        // The graph edit adds no object, so its Raptor is there beforehand; the objects the other
        // two edits add must still be absent, or finding them later would prove nothing.
        ASSERT_EQ(Find(c.newObject) != nullptr, std::string(c.what) == "graph");
        level_.Write(c.file, c.content);
        EXPECT_EQ(Play(1), LiveReload::Result::Reloaded);
        EXPECT_NE(Find(c.newObject), nullptr);
        // Started again from its first frame.
        EXPECT_EQ(session_->framesRun(), 0);
        // The restarted scene has run no frame yet, so it gets one before the brain's state is
        // read.
        Play(1);
        EXPECT_EQ(StateOfRaptor(), c.raptorState);
        EXPECT_EQ(reload_.error(), "");
    }
}

TEST_F(LiveReloadTest, AnEditedMapRestartsTheSceneWithItsNewObjectAndItsTilesetAndPicturesAreWatched) {
    // The shipped sample map, copied with the layer table into an assets folder of the test's own,
    // since maps are found under the assets root only.
    const std::filesystem::path shipped = engine::Application::assetsRoot();
    const std::filesystem::path maps = shipped / "maps";
    std::filesystem::create_directories(level_.path() / "maps" / "sample");
    std::filesystem::copy_file(shipped / "layers.json", level_.path() / "layers.json");
    // Puts the environment variable back on every way out of the test, including a failed ASSERT,
    // which returns early. The old value is copied into a string because the pointer from getenv
    // may not survive the setenv call.
    struct RestoreAssets {
        std::optional<std::string> previous;
        ~RestoreAssets() {
            if (previous) ::setenv("BRONTOVEX_ASSETS_DIR", previous->c_str(), 1);
            else ::unsetenv("BRONTOVEX_ASSETS_DIR");
        }
    } restoreAssets{std::getenv("BRONTOVEX_ASSETS_DIR") ? std::optional<std::string>(std::getenv("BRONTOVEX_ASSETS_DIR")) : std::nullopt};
    ::setenv("BRONTOVEX_ASSETS_DIR", level_.path().c_str(), 1);
    std::filesystem::copy(maps / "sample", level_.path() / "maps" / "sample", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(maps / "sample.tmj", level_.path() / "maps" / "sample.tmj");
    const std::string mapText = [&] {
        std::ifstream in(maps / "sample.tmj", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }();
    // Ends the session SetUp started, so that the map level is the only one running.
    session_.reset();
    scene_ = level_.Write("map_level.json", R"({ "scene": "MapLevel", "objects": [
      { "id": "level", "name": "Level", "components": [ { "type": "TiledMap", "fields": { "map": "maps/sample.tmj" } } ] } ] })");
    session_ = std::make_unique<PlaySession>(7, scene_);
    Play(10);
    const auto watched = [&](const char* relative) {
        return reload_.watchedFiles().contains(std::filesystem::absolute(level_.path() / relative).lexically_normal());
    };
    // The scene names only the map; the tileset and the pictures are reached through it and must
    // be watched as well.
    for (const char* file :
         {"map_level.json", "maps/sample.tmj", "maps/sample/ground.tsj", "maps/sample/ground.png", "maps/sample/deco.png"})
        EXPECT_TRUE(watched(file)) << file;
    ASSERT_NE(Find("Level/Objects/Flag"), nullptr);
    ASSERT_EQ(Find("Level/Objects/Beacon"), nullptr);

    // Puts the Beacon at the head of the first object list in the map and leaves the rest alone,
    // so the Flag must survive the reload.
    level_.Write("maps/sample.tmj", Replaced(mapText, R"("objects":[)", R"("objects":[
    { "height": 0, "id": 9, "name": "Beacon", "point": true, "rotation": 0, "type": "maps/sample/marker.json", "visible": true,
      "width": 0, "x": 200, "y": 96 },)"));
    EXPECT_EQ(Play(1), LiveReload::Result::Reloaded);
    EXPECT_NE(Find("Level/Objects/Beacon"), nullptr);
    EXPECT_NE(Find("Level/Objects/Flag"), nullptr);
    // Locals are destroyed before TearDown runs, so the session is ended here, while the variable
    // still names the test's assets folder.
    session_.reset();
}

// The second scene has no GameManager of its own and relies on the Keeper that the first one
// leaves behind. Restarting the second scene alone would lose it, so the first has to be played
// again before it.
TEST_F(LiveReloadTest, ASceneTheGameMovedOnToRestartsAfterTheFirstSceneWithTheManagersTheFirstKeeps) {
    session_.reset();
    const std::filesystem::path start = level_.Write("start.json", R"({ "scene": "Start", "objects": [
      { "id": "manager", "name": "Keeper", "components": [ { "type": "GameManager" } ] } ] })");
    level_.Write("scene.json",
                 Replaced(kScene, R"({ "id": "manager", "name": "GameManager", "components": [ { "type": "GameManager" } ] },)", ""));
    session_ = std::make_unique<PlaySession>(7, start);
    Play(5);
    session_->engine().scenes().LoadSceneFile(scene_);
    // Gives the requested scene change frames to take place before the edit.
    Play(20);
    ASSERT_NE(Find("Keeper"), nullptr);

    level_.Write("idle.json", R"({ "entry": "Guard", "states": [ { "name": "Guard" } ] })");
    ASSERT_EQ(Play(1), LiveReload::Result::Reloaded);
    // The restart ends in the scene that was edited, not in the one the session was created with,
    // and the frames spent getting there aren't counted.
    EXPECT_EQ(session_->engine().scenes().activeScene().name(), "Reload");
    EXPECT_EQ(session_->framesRun(), 0);
    EXPECT_NE(Find("Keeper"), nullptr);
    Play(1);
    EXPECT_EQ(StateOfRaptor(), "Guard");
}

TEST_F(LiveReloadTest, TheRestartedSceneRunsAsAFreshStartWithTheSameSeed) {
    Play(45);
    // The added empty list changes the file's bytes, which triggers the reload, but the graph
    // keeps its single Idle state.
    level_.Write("idle.json", R"({ "entry": "Idle", "states": [ { "name": "Idle" } ], "nodes": [] })");
    ASSERT_EQ(Play(1), LiveReload::Result::Reloaded);
    Play(60);
    const std::uint64_t reloaded = session_->StateHash();
    // The reloaded session is gone before the fresh one starts, so the two never share the
    // application's state. Both hashes are taken after 60 frames of empty input, the 46 frames
    // before the restart having no part in either.
    session_.reset();
    PlaySession fresh(7, scene_);
    for (int i = 0; i < 60; ++i) fresh.Step({});
    EXPECT_EQ(reloaded, fresh.StateHash());
}

TEST_F(LiveReloadTest, ABrokenEditLeavesTheSceneRunningAndReportsFileObjectAndFieldUntilItIsFixed) {
    Play(20);
    // Kept to show that a failed reload leaves the very same session object in place, not an equal
    // one started again.
    const PlaySession* running = session_.get();
    engine::LogCapture log;
    const std::string broken =
        Replaced(kPrefab, R"({ "type": "BoxCollider2D" })", R"({ "type": "BoxCollider2D", "fields": { "sise": [1, 1] } })");
    level_.Write("raptor.json", broken);
    EXPECT_EQ(Play(1), LiveReload::Result::Failed);
    EXPECT_EQ(session_.get(), running);
    // 20 frames before the edit and the one after which it was noticed: the count goes on instead
    // of returning to 0.
    EXPECT_EQ(session_->framesRun(), 21);
    EXPECT_NE(Find("Raptor"), nullptr);
    EXPECT_THAT(reload_.error(), HasSubstr("raptor.json: Raptor: BoxCollider2D.sise: BoxCollider2D has no field 'sise'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, reload_.error()));
    // Reported once, not again at every look.
    Play(10);
    // Eleven looks at the same broken file have passed by now, with one error logged between them.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(session_.get(), running);

    level_.Write("raptor.json", kPrefab);
    EXPECT_EQ(Play(1), LiveReload::Result::Reloaded);
    EXPECT_EQ(reload_.error(), "");
}

TEST_F(LiveReloadTest, AFileTheBrokenEditNamesIsWatchedSoThatCreatingItReloads) {
    Play(1);
    const std::string namesAMissingGraph = Replaced(kPrefab, "idle.json", "guard.json");
    level_.Write("raptor.json", namesAMissingGraph);
    ASSERT_EQ(Play(1), LiveReload::Result::Failed);
    EXPECT_THAT(reload_.error(), HasSubstr("guard.json"));
    // raptor.json isn't touched again, so only the appearance of guard.json can set off this
    // reload. That requires a failed load to watch even the files it looked for and did not find.
    level_.Write("guard.json", R"({ "entry": "Guard", "states": [ { "name": "Guard" } ] })");
    EXPECT_EQ(Play(2), LiveReload::Result::Reloaded);
    EXPECT_EQ(StateOfRaptor(), "Guard");
}

TEST_F(LiveReloadTest, ReloadsLeaveTheSaveFileAndSettingsByteForByteAsTheyWere) {
    Play(30);
    // A save file and settings of the game's own making, as a level's save points would leave them.
    Find("ProgressManager")->GetComponent<BrontovexProgressManager>()->SaveProgress();
    Find("SoundManager")->GetComponent<framework::SoundManager>()->SaveSoundSettings();
    const auto before = Snapshot(data_.path());
    // Makes sure both saves really wrote a file; two empty snapshots would compare equal and prove
    // nothing.
    ASSERT_EQ(before.size(), 2u);
    level_.Write("idle.json", R"({ "entry": "Idle", "states": [ { "name": "Idle" } ], "nodes": [] })");
    ASSERT_EQ(Play(5), LiveReload::Result::Reloaded);
    // Text that doesn't parse at all, so the failing path is covered between two successful
    // reloads.
    level_.Write("raptor.json", "{ not json");
    ASSERT_EQ(Play(5), LiveReload::Result::Failed);
    level_.Write("raptor.json", kPrefab);
    ASSERT_EQ(Play(5), LiveReload::Result::Reloaded);
    EXPECT_EQ(Snapshot(data_.path()), before);
}

}  // namespace
}  // namespace brontovex
