/*
 * Supplies the music tests with scenes and frames: scene text is assembled, written to a folder
 * and listed under its name, then loaded and ticked. Accessors for the current sound manager and
 * source throw when there is none, so a test ends with a message and not on a null pointer.
 */
#include "setpieces/MusicFixture.h"

#include <stdexcept>

#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "setpieces/BackgroundMusicSwitchIfNecessary.h"

namespace brontovex {

// Types are registered before a scene can name them, and persistent data goes to the fixture's own
// folder.
MusicFixture::MusicFixture() {
    RegisterAllTypes(engine.registry());
    engine::Application::SetPersistentDataPath(data.path());
}

// The path override is static, so it is lifted for the tests that follow.
MusicFixture::~MusicFixture() { engine::Application::ClearPersistentDataPathOverride(); }

// Every scene gets its own SoundManager, listed ahead of the other objects. The comma is added
// only when objects follow, which keeps the JSON valid.
void MusicFixture::AddScene(const std::string& name, const std::string& objects) {
    const std::string scene = R"({ "scene": ")" + name + R"(", "objects": [
        { "name": "SoundManager", "components": [ { "type": "SoundManager" } ] })" +
                              (objects.empty() ? "" : ",\n" + objects) + "] }";
    engine.scenes().list().Add(name, folder.Write(name + ".json", scene));
}

// An empty clip becomes null. The scene's name goes into the object's name, so "Two" gives "Music
// Two".
void MusicFixture::AddMusicScene(const std::string& name, const std::string& clip, const std::string& more) {
    const std::string value = clip.empty() ? "null" : R"({ "asset": ")" + clip + R"(" })";
    AddScene(name, R"({ "id": "music", "name": "Music )" + name + R"(", "components": [
        { "type": "BackgroundMusicSwitchIfNecessary", "fields": { "SoundClip": )" +
                       value + " } } ] }" + (more.empty() ? "" : ",\n" + more));
}

// Loads at once, then runs one frame to let the new objects start.
void MusicFixture::Start(const std::string& name) {
    engine.scenes().LoadSceneNow(name);
    Frames(1);
}

// The load is only requested here and takes place in the frame that follows. A failed assertion
// leaves this helper but not the calling test.
void MusicFixture::LoadAtEndOfFrame(const std::string& name) {
    ASSERT_TRUE(engine.scenes().LoadScene(name));
    Frames(1);
}

void MusicFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Tick(dt);
}

framework::SoundManager& MusicFixture::Sound() {
    framework::SoundManager* sound = framework::SoundManager::Instance();
    if (!sound) throw std::runtime_error("no sound manager");
    return *sound;
}

engine::AudioSource& MusicFixture::Music() {
    engine::AudioSource* music = Sound().BackgroundMusicSource();
    if (!music) throw std::runtime_error("no background music");
    return *music;
}

// Maps a short name to a component type; an unknown name throws, so a typing error cannot pass as
// a count of 0.
int MusicFixture::Count(const std::string& type) {
    if (type == "music") return static_cast<int>(engine.FindObjectsOfType<BackgroundMusicSwitchIfNecessary>().size());
    if (type == "sources") return static_cast<int>(engine.FindObjectsOfType<engine::AudioSource>().size());
    throw std::invalid_argument(type);
}

std::filesystem::path MusicFixture::SettingsFile() const { return data.path() / "OstreldaData" / "SoundManager" / "sound.settings.binary"; }

}  // namespace brontovex
