/*
 * Builds WAV files byte by byte in memory and checks what the reader makes of them. The helpers
 * stack up: integers are put into a buffer, chunks are appended with tag, size and padding, and a
 * RIFF header is laid around them. Good input is compared with exact sample values, and broken
 * input has to raise a WavError that begins with the file's name and tells the fault. Most broken
 * cases start from one small valid file and alter a single field, so the fixed offsets rely on the
 * layout that Wav produces.
 */
#include "platform/engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as RIFF files need: 0x1234 becomes 0x34, 0x12. It overwrites bytes
// that must already exist and does not grow the buffer.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Append(Bytes& b, std::string_view tag, const Bytes& body) {
    b.insert(b.end(), tag.begin(), tag.end());
    const std::size_t at = b.size();
    b.resize(at + 4);
    // The size counts the body alone, without the header or the pad byte.
    Put32(b, at, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start at even offsets, so an odd body gets a zero after it: a body of 3 bytes has
    // size 3 but takes up 8 + 3 + 1 = 12 bytes.
    if (body.size() % 2) b.push_back(0);
}

// Lays out the 16-byte PCM format: format tag at 0, channels at 2, rate at 4, byte rate at 8,
// block align at 12 and bits at 14. Two channels of 16 bits at 22050 Hz give an align of 4 and a
// byte rate of 88200. The broken cases add these offsets to kFmtBody.
Bytes Format(int channels, int rate, int bits) {
    Bytes f(16);
    const int align = channels * bits / 8;
    Put16(f, 0, 1);
    Put16(f, 2, static_cast<std::uint32_t>(channels));
    Put32(f, 4, static_cast<std::uint32_t>(rate));
    Put32(f, 8, static_cast<std::uint32_t>(rate * align));
    Put16(f, 12, static_cast<std::uint32_t>(align));
    Put16(f, 14, static_cast<std::uint32_t>(bits));
    return f;
}

// A RIFF WAVE file of the chunks, in order; offsets below are those of Wav(Format(...), data).
Bytes Riff(const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& [tag, body] : chunks) Append(b, tag, body);
    // Filled in last, when the length is known. It leaves out the 8 bytes of the tag and of this
    // field itself.
    Put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

Bytes Wav(const Bytes& format, const Bytes& data) { return Riff({{"fmt ", format}, {"data", data}}); }

// The RIFF header takes 12 bytes and a chunk header 8, so the first chunk's body starts at 20.
// With its 16 bytes the next chunk starts at 36, and that chunk's size follows its 4-byte tag at
// 40.
constexpr std::size_t kFmtBody = 20;   // the 'fmt ' chunk's fields
constexpr std::size_t kDataSize = 40;  // the 'data' chunk's size field

TEST(WavReader, ReadsPcmOf8And16BitsMonoAndStereo) {
    // Samples of 8 bits are unsigned with silence at 128: 0 gives -1, and 192 gives 64 / 128 =
    // 0.5.
    const ClipSamples mono8 = WavReader::Read(Wav(Format(1, 11025, 8), {0, 128, 255, 192}), "mono8.wav");
    EXPECT_EQ(mono8.rate, 11025);
    EXPECT_EQ(mono8.channels, 1);
    EXPECT_EQ(mono8.samples, (std::vector<float>{-1.f, 0.f, 127.f / 128.f, 0.5f}));

    // Samples of 16 bits are signed, low byte first, and divided by 32768: the bytes 0x00, 0x80
    // are -32768 and give -1, and 0x00, 0x40 are 16384 and give 0.5. Left and right alternate.
    const ClipSamples stereo16 = WavReader::Read(Wav(Format(2, 44100, 16), {0x00, 0x80, 0xff, 0x7f, 0x00, 0x40, 0x00, 0x00}), "s16.wav");
    EXPECT_EQ(stereo16.rate, 44100);
    EXPECT_EQ(stereo16.channels, 2);
    EXPECT_EQ(stereo16.frames(), 2u);
    EXPECT_EQ(stereo16.samples, (std::vector<float>{-1.f, 32767.f / 32768.f, 0.5f, 0.f}));
}

TEST(WavReader, SkipsOtherChunksWithTheirPadByte) {
    // The LIST body has 3 bytes, so a reader that forgot the pad byte would look for the 'data'
    // tag one byte too early.
    const ClipSamples clip =
        WavReader::Read(Riff({{"fmt ", Format(1, 8000, 8)}, {"LIST", {1, 2, 3}}, {"data", {255, 0, 128}}}), "list.wav");
    EXPECT_EQ(clip.samples, (std::vector<float>{127.f / 128.f, -1.f, 0.f}));
}

TEST(WavReader, ReadsTheGeneratedAssets) {
    const ClipSamples tone = WavReader::ReadFile(Application::LocateAsset(Application::assetsRoot() / "audio/tone.wav"));
    EXPECT_EQ(tone.rate, 22050);
    EXPECT_EQ(tone.channels, 1);
    // 11025 frames at 22050 Hz are half a second.
    EXPECT_EQ(tone.frames(), 11025u);
    const ClipSamples jump = WavReader::ReadFile(Application::LocateAsset(Application::assetsRoot() / "audio/jump.wav"));
    EXPECT_EQ(jump.rate, 22050);
    EXPECT_NEAR(jump.seconds(), 0.18, 1e-3);
}

// A broken file and a part of the message it must cause. The bytes come from a function, so they
// are built when the case runs.
struct BrokenCase {
    const char* name;
    std::function<Bytes()> make;
    const char* message;
};

// The valid file that Changed starts from: 12 bytes of header, 24 of format chunk, 8 of data
// header and 8 of data make 52. The data is two frames of 4 bytes.
Bytes Good() { return Wav(Format(2, 22050, 16), Bytes(8, 0)); }

// Works on a fresh copy each time, so one case cannot affect another.
Bytes Changed(const std::function<void(Bytes&)>& change) {
    Bytes b = Good();
    change(b);
    return b;
}

class WavReaderBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(WavReaderBroken, IsAnErrorNamingTheFileAndTheFault) {
    try {
        WavReader::Read(GetParam().make(), "audio/broken.wav");
        // Reached only when Read accepts the file. FAIL returns from the test and does not throw,
        // so the handler below does not see it.
        FAIL() << "read";
    } catch (const WavError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with("audio/broken.wav: ")) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

// Each case breaks one rule, and the numbers in the messages follow from the 52-byte file.
// CutShort drops 3 bytes, which leaves 49. CutInChunkHeader claims a RIFF size of 32, so the
// content ends at byte 40, 4 bytes into the header of the chunk at 36: the reader goes by the RIFF
// size even when the file is longer. ChunkPastEnd claims 10 bytes where 8 remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavReaderBroken,
    testing::Values(BrokenCase{"Empty", [] { return Bytes{}; }, "truncated: 0 bytes"},
                    BrokenCase{"NotRiff", [] { return Changed([](Bytes& b) { b[0] = 'X'; }); }, "not a RIFF file (starts with 'XIFF')"},
                    BrokenCase{"NotWave", [] { return Changed([](Bytes& b) { b[8] = 'A'; }); }, "type 'AAVE', not WAVE"},
                    BrokenCase{"CutShort", [] { return Changed([](Bytes& b) { b.resize(b.size() - 3); }); },
                               "the RIFF header gives 52 bytes, the file has 49"},
                    BrokenCase{"RiffTooSmall", [] { return Changed([](Bytes& b) { Put32(b, 4, 2); }); }, "RIFF size 2 is too small"},
                    BrokenCase{"CutInChunkHeader", [] { return Changed([](Bytes& b) { Put32(b, 4, 4 + 8 + 16 + 4); }); },
                               "truncated chunk header at byte 36"},
                    BrokenCase{"ChunkPastEnd", [] { return Changed([](Bytes& b) { Put32(b, kDataSize, 10); }); },
                               "chunk 'data' at byte 36 gives 10 bytes, 8 remain"},
                    BrokenCase{"ShortFmt", [] { return Wav(Bytes(14, 0), Bytes(2, 0)); }, "'fmt ' chunk has 14 bytes, less than 16"},
                    BrokenCase{"NotPcm", [] { return Changed([](Bytes& b) { Put16(b, kFmtBody, 3); }); }, "sample format 3 is not PCM"},
                    BrokenCase{"NoChannels", [] { return Changed([](Bytes& b) { Put16(b, kFmtBody + 2, 0); }); }, "0 channels"},
                    BrokenCase{"SixChannels", [] { return Wav(Format(6, 22050, 16), Bytes(12, 0)); }, "6 channels"},
                    BrokenCase{"RateZero", [] { return Changed([](Bytes& b) { Put32(b, kFmtBody + 4, 0); }); },
                               "sample rate 0 Hz is outside 8000 to 192000"},
                    BrokenCase{"RateHuge", [] { return Wav(Format(1, 400000, 8), Bytes(2, 0)); }, "sample rate 400000 Hz"},
                    BrokenCase{"TwentyFourBits", [] { return Wav(Format(1, 22050, 24), Bytes(3, 0)); }, "24 bits a sample"},
                    BrokenCase{"WrongAlign", [] { return Changed([](Bytes& b) { Put16(b, kFmtBody + 12, 2); }); },
                               "block align 2 does not match 2 channels of 16 bits (4)"},
                    BrokenCase{"WrongByteRate", [] { return Changed([](Bytes& b) { Put32(b, kFmtBody + 8, 1); }); },
                               "byte rate 1 does not match"},
                    BrokenCase{"NoFmt",
                               [] {
                                   return Riff({{"data", Bytes(4, 0)}});
                               },
                               "'data' chunk comes before any 'fmt ' chunk"},
                    BrokenCase{"NoData",
                               [] {
                                   // With a format but no data the missing 'data' chunk is named;
                                   // the file without chunks below is reported for its missing
                                   // 'fmt ' chunk instead.
                                   return Riff({{"fmt ", Format(1, 8000, 8)}});
                               },
                               "no 'data' chunk"},
                    BrokenCase{"NothingAtAll", [] { return Riff({}); }, "no 'fmt ' chunk"},
                    BrokenCase{"TwoFmt",
                               [] {
                                   // The first format chunk ends at 12 + 24 = 36, where the second
                                   // one begins.
                                   return Riff({{"fmt ", Format(1, 8000, 8)}, {"fmt ", Format(1, 8000, 8)}});
                               },
                               "a second 'fmt ' chunk at byte 36"},
                    BrokenCase{"TwoData",
                               [] {
                                   return Riff({{"fmt ", Format(1, 8000, 8)}, {"data", {1, 2}}, {"data", {1, 2}}});
                               },
                               "a second 'data' chunk"},
                    BrokenCase{"EmptyData", [] { return Wav(Format(1, 8000, 8), {}); }, "holds no samples"},
                    BrokenCase{"PartFrame", [] { return Wav(Format(2, 8000, 16), Bytes(6, 0)); }, "6 bytes are not whole frames of 4"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Every cut of a file and every byte of its headers changed is read or refused, never more.
TEST(WavReader, EveryCutAndEveryHeaderByteChangedIsReadOrRefused) {
    // 12 bytes of header, 24 of format, 12 of LIST with its pad byte and 24 of data make 72 bytes,
    // the last 16 of them samples.
    const Bytes good = Riff({{"fmt ", Format(2, 22050, 16)}, {"LIST", {1, 2, 3}}, {"data", Bytes(16, 7)}});
    // Each prefix is shorter than the RIFF size says, so none may be read.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(WavReader::Read(std::span(good).first(size), "cut.wav"), WavError) << size << " bytes";
    // Stops before the 16 sample bytes, where any value is valid sound.
    for (std::size_t at = 0; at < good.size() - 16; ++at)
        for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{0x7f}, std::uint8_t{0xff}}) {
            Bytes changed = good;
            changed[at] = value;
            try {
                const ClipSamples clip = WavReader::Read(changed, "changed.wav");
                // A changed file may still be valid, for example with another sample rate. What is
                // read must then hold at least one frame, and whole frames only.
                EXPECT_GT(clip.frames(), 0u);
                EXPECT_EQ(clip.samples.size(), clip.frames() * static_cast<std::size_t>(clip.channels));
            } catch (const WavError&) {
            }
        }
}

TEST(WavReader, FileErrorsNameTheFile) {
    testing_support::TempFolder folder;
    const auto missing = folder.path() / "missing.wav";
    // EXPECT_THROW checks just the type, so the inner handler looks at the message and throws the
    // error on for the macro to see.
    EXPECT_THROW(
        try { WavReader::ReadFile(missing); } catch (const WavError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(missing.string() + ": cannot be read")) << e.what();
            throw;
        },
        WavError);
    // Starts with the right tag, but bytes 8 to 11 are " the" and not WAVE. Bytes 4 to 7, read as
    // a size, would be far too large, so the expected message also shows that the type is checked
    // before the size.
    const auto text = folder.Write("text.wav", "RIFF and then some words");
    EXPECT_THROW(
        try { WavReader::ReadFile(text); } catch (const WavError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(text.string() + ": a RIFF file of type")) << e.what();
            throw;
        },
        WavError);
}

}  // namespace
}  // namespace engine
