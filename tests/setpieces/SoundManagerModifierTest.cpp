/*
 * Drives the volume controls of a scene component and follows each change to the playing music, to
 * the sound manager's settings and to the settings file. A change reaches the music at once but
 * reaches the disk only through an explicit save. A settings file is read when the sound manager
 * wakes, so tests that need one put it in place before the scene loads. Unusable files lead to
 * default settings, and unusable arguments to an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "game/GameTypes.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "progress/SaveRecord.h"
#include "progress/SaveRecordFile.h"
#include "setpieces/MusicFixture.h"
#include "setpieces/SoundManagerModifier.h"

namespace brontovex {
namespace {

// The options screen's modifier in a scene with music playing.
class SoundManagerModifierTest : public MusicFixture {
protected:
    // A settings file meant for this scene must exist before this call, because the load wakes the
    // manager that reads it.
    void StartOptions() {
        AddMusicScene("Options", "audio/theme.ogg",
                      R"({ "id": "options", "name": "Options", "components": [ { "type": "SoundManagerModifier" } ] })");
        Start("Options");
    }
    // Looks the component up afresh in the active scene and dereferences it unchecked, so
    // StartOptions must have run.
    SoundManagerModifier& Modifier() { return *engine.scenes().activeScene().FindById("options")->GetComponent<SoundManagerModifier>(); }
};

TEST_F(SoundManagerModifierTest, AVolumeChangeAppliesAtOnceAndIsWrittenOnlyBySaving) {
    StartOptions();
    Modifier().SetMusicVolume(0.8f);
    Modifier().SetSFXVolume(0.25f);
    EXPECT_FLOAT_EQ(Music().volume, 0.8f);
    // Several frames pass first, so that a write put off to a later frame would be caught too.
    Frames(5);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));

    Modifier().SaveSoundSettings();
    ASSERT_TRUE(std::filesystem::exists(SettingsFile()));
    const std::optional<SaveRecord> saved = SaveRecordFile::Read(SettingsFile());
    ASSERT_TRUE(saved.has_value());
    // The fields are music on, music volume, effects on and effects volume; setting volumes leaves
    // both switches on.
    EXPECT_EQ(std::get<SoundSettings>(*saved), (SoundSettings{true, 0.8f, true, 0.25f}));

    Modifier().SetMusicVolume(0.1f);
    // The live volume is now 0.1, while the file still holds the 0.8 of the last save.
    EXPECT_EQ(std::get<SoundSettings>(*SaveRecordFile::Read(SettingsFile())).MusicVolume, 0.8f) << "unsaved changes stay out of the file";
}

TEST_F(SoundManagerModifierTest, ASoundManagerReadsTheSavedSettingsBackWhenItWakes) {
    // The reference vector: MusicOn=true MusicVolume=0.75 SfxOn=false SfxVolume=0.3.
    std::filesystem::create_directories(SettingsFile().parent_path());
    // copy_file does not create folders, hence the create_directories call before it.
    std::filesystem::copy_file(std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "nrbf/vectors/sound-settings.binary", SettingsFile());
    StartOptions();
    EXPECT_EQ(Sound().Settings, (SoundSettings{true, 0.75f, false, 0.3f}));
    EXPECT_FLOAT_EQ(Music().volume, 0.75f);
    Modifier().SaveSoundSettings();
    // Both files are opened in binary mode, so that no newline translation can hide or cause a
    // difference.
    std::ifstream expected(std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "nrbf/vectors/sound-settings.binary", std::ios::binary);
    std::ifstream written(SettingsFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), std::string(std::istreambuf_iterator<char>(expected), {}))
        << "written back byte for byte";
}

TEST_F(SoundManagerModifierTest, AnUnreadableOrOutOfRangeFileIsSetAsideReportedAndTheDefaultsUsed) {
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
    };
    const Case cases[] = {
        {"not a save file", {std::byte{1}, std::byte{2}, std::byte{3}}},
        {"a volume of 4", SaveRecordFile::Encode(SoundSettings{true, 4.f, true, 1.f})},
        {"a volume that is not a number", SaveRecordFile::Encode(SoundSettings{true, 0.5f, true, std::numeric_limits<float>::quiet_NaN()})},
    };
    // The scene file is made once here; the engine of each case loads it from the folder.
    AddMusicScene("Options", "audio/theme.ogg");
    for (const Case& c : cases) {
        // Clears what the previous case set aside, so that the count of one below belongs to this
        // case alone.
        std::filesystem::remove_all(data.path() / "OstreldaData");
        std::filesystem::create_directories(SettingsFile().parent_path());
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the scene loads.
        std::ofstream(SettingsFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        // Capturing starts before the load, since the error is logged while the manager wakes.
        engine::LogCapture log;
        // A new run: the persistent sound manager of an earlier case must not carry over.
        engine::Engine fresh;
        RegisterAllTypes(fresh.registry());
        fresh.scenes().list().Add("Options", folder.path() / "Options.json");
        fresh.scenes().LoadSceneNow("Options");
        fresh.Tick(kFrame);
        EXPECT_EQ(framework::SoundManager::Instance()->Settings, SoundSettings{}) << c.name;
        EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << c.name << ": moved aside, not overwritten";
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(SettingsFile().parent_path()))
            keptAside += entry.path().filename().string().starts_with("sound.settings.binary.corrupt-");
        EXPECT_EQ(keptAside, 1) << c.name;
        const auto errors = log.Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_TRUE(errors[0].starts_with("[SoundManager.LoadSoundSettings] " + SettingsFile().string() + " cannot be read ("))
            << errors[0];
    }
}

TEST_F(SoundManagerModifierTest, AVolumeOutsideZeroToOneIsRefusedAndChangesNothing) {
    StartOptions();
    // NaN compares false with everything, so a range check that only looks for values below 0 or
    // above 1 would let it through.
    for (const float bad : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Modifier().SetMusicVolume(bad), std::invalid_argument) << bad;
        EXPECT_THROW(Modifier().SetSFXVolume(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(Sound().Settings, SoundSettings{});
    // With the default settings untouched, the music keeps the volume it started with.
    EXPECT_FLOAT_EQ(Music().volume, 0.3f);
}

}  // namespace
}  // namespace brontovex
