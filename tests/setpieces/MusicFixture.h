#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/framework/sound/BackgroundMusic.h"
#include "platform/framework/sound/SoundManager.h"
#include "support/TempFolder.h"

namespace brontovex {

// Scenes for music tests, each with its own sound manager (the persistent one of the first scene
// stays) and whatever else a test gives it; the data folder is a fresh one.
class MusicFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    MusicFixture();
    ~MusicFixture() override;

    // A scene named `name` with the sound manager and these further objects (JSON array items).
    void AddScene(const std::string& name, const std::string& objects);
    // A scene whose music object (id "music") plays `clip` ("" for none).
    void AddMusicScene(const std::string& name, const std::string& clip, const std::string& more = "");
    // Loads it now, then runs one frame so that its objects start.
    void Start(const std::string& name);
    // Asks for the scene and runs the frame at whose end it loads.
    void LoadAtEndOfFrame(const std::string& name);
    void Frames(int count, float dt = kFrame);

    framework::SoundManager& Sound();
    // The source playing as background music (the test fails when there is none).
    engine::AudioSource& Music();
    int Count(const std::string& type);
    std::filesystem::path SettingsFile() const;

    testing_support::TempFolder folder;
    testing_support::TempFolder data;
    engine::Engine engine;
};

}  // namespace brontovex
