/*
 * Checks Ogg decoding against the WAV the stream was made from, then with damaged input, then
 * through the clip loader. The reader itself reports a bad stream by throwing an OggError that
 * starts with the given name, while a clip made from a bad file logs the error and has no samples.
 * The clip tests point the assets folder at a temporary one through an environment variable, which
 * is set and restored around each test.
 */
#include "platform/engine/audio/OggReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/WavReader.h"
#include "platform/engine/core/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// The jump sound of the game's assets, encoded with oggenc at quality 2.
// jump.ogg is jump.wav, a copy of the game's jump sound, encoded with oggenc.
const std::filesystem::path kJumpWav = std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "audio" / "jump.wav";
const std::filesystem::path kJumpOgg = std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "audio" / "jump.ogg";

// Reads the whole file unchanged. A file that cannot be opened gives an empty vector, not an
// error.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OggReader, DecodesAClipToTheSoundOfTheWavItWasMadeFrom) {
    const ClipSamples ogg = OggReader::ReadFile(kJumpOgg);
    const ClipSamples wav = WavReader::ReadFile(kJumpWav);
    EXPECT_EQ(ogg.rate, wav.rate);
    EXPECT_EQ(ogg.channels, wav.channels);
    // Has to hold before the loop, which uses one index for both clips.
    ASSERT_EQ(ogg.frames(), wav.frames());
    // Lossy, but the same sound: the error is a small part of the signal.
    double signal = 0.0, error = 0.0;
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        signal += wav.samples[i] * wav.samples[i];
        error += (ogg.samples[i] - wav.samples[i]) * (ogg.samples[i] - wav.samples[i]);
    }
    // Compares energies, so the limit is strict enough to notice wrong loudness: a decode at half
    // volume would leave an error of 0.25 of the signal and fail.
    EXPECT_LT(error, 0.1 * signal);
}

TEST(OggReader, ABrokenStreamIsAnErrorNamingTheFile) {
    const std::vector<std::uint8_t> good = Bytes(kJumpOgg);
    const std::vector<std::uint8_t> text{'O', 'g', 'g', 'S', ' ', 'n', 'o', 't'};
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"empty", {}}, {"text", text}, {"headers only", std::vector<std::uint8_t>(good.begin(), good.begin() + 200)}};
    // Only an OggError is accepted. Reading without an error is a failure, and an exception of
    // another type fails the test too.
    for (const auto& c : cases) {
        try {
            (void)OggReader::Read(c.bytes, "sounds/broken.ogg");
            ADD_FAILURE() << c.name << " was read";
        } catch (const OggError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("sounds/broken.ogg: ")) << e.what();
        }
    }
    // Every cut of the file is refused or read as at most the whole sound.
    const std::size_t whole = OggReader::Read(good, "jump.ogg").frames();
    // Tries prefixes of 0, 37, 74 bytes and so on. Either outcome is fine for a prefix, but a
    // successful read must not give more frames than the full stream.
    for (std::size_t size = 0; size < good.size(); size += 37) {
        try {
            EXPECT_LE(OggReader::Read(std::span(good).first(size), "cut.ogg").frames(), whole) << size;
        } catch (const OggError&) {
        }
    }
}

// Clips name their files under the assets folder, here a temporary one.
class OggClipTest : public ::testing::Test {
protected:
    OggClipTest() {
        // Copied into a string because setenv may invalidate the pointer from getenv. The optional
        // keeps an unset variable apart from one set to an empty value.
        if (const char* old = std::getenv("BRONTOVEX_ASSETS_DIR")) previous_ = old;
        setenv("BRONTOVEX_ASSETS_DIR", assets.path().c_str(), 1);
    }
    ~OggClipTest() override {
        // Runs before the temporary folder is destroyed, so the variable does not go on naming a
        // deleted folder.
        if (previous_) setenv("BRONTOVEX_ASSETS_DIR", previous_->c_str(), 1);
        else unsetenv("BRONTOVEX_ASSETS_DIR");
    }

    testing_support::TempFolder assets;

private:
    std::optional<std::string> previous_;
};

TEST_F(OggClipTest, AnOggAssetPlaysAsAClipAndABrokenOneIsSilentWithAnErrorNamingIt) {
    std::filesystem::create_directories(assets.path() / "ogg-clip-test");
    // The copy gets an upper-case extension, so the loader has to recognise the format whatever
    // the case.
    std::filesystem::copy_file(kJumpOgg, assets.path() / "ogg-clip-test" / "Jump.OGG");
    assets.Write("ogg-clip-test/broken.ogg", "not a sound");
    const AudioClip jump = AudioClip::Load("ogg-clip-test/Jump.OGG");
    ASSERT_NE(jump.samples(), nullptr);
    EXPECT_EQ(jump.samples()->rate, WavReader::ReadFile(kJumpWav).rate);
    // The extra "./" names the same file, so both spellings must give equal clips.
    EXPECT_EQ(AudioClip::Load("ogg-clip-test/./Jump.OGG"), jump) << "one asset per file";

    // Starts after the good loads, so the count below covers the broken file alone.
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("ogg-clip-test/broken.ogg").samples(), nullptr);
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ogg-clip-test/broken.ogg: not an Ogg Vorbis stream"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine
