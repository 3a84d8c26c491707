/*
 * Parses a PCM WAV file held in memory into float samples. Parse checks the RIFF header and walks
 * the chunks in file order, handing 'fmt ' to ReadFormat and 'data' to ReadData and stepping over
 * the rest. The format has to come first, since the data cannot be split into samples without it.
 * Whatever does not fit goes to Fail, which throws WavError with the file's name. Sizes are tested
 * before the bytes they cover are read, because the small byte helpers do no bounds checks.
 */
#include "platform/engine/audio/WavReader.h"

#include "platform/engine/audio/ClipFileBytes.h"

#include <cassert>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr std::uint16_t kPcmFormat = 1;

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::uint16_t blockAlign = 0;
};

// Little-endian whatever the machine: the bytes 0x44 0xAC give 0xAC44, which is 44100. The caller
// makes sure that two bytes exist at `at`.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    // Each byte is widened to unsigned before its shift, so that a top byte of 0x80 or more does
    // not run into the sign bit of an int.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 | static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Needs four bytes at `at` and a tag of four characters.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

// Unprintable bytes become '?', which keeps error messages readable. Neither "fmt " nor "data"
// contains a '?', so Parse can also compare chunk tags by this text.
std::string TagText(std::span<const std::uint8_t> b, std::size_t at) {
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(b[at + i]);
        text += c >= 0x20 && c < 0x7f ? c : '?';
    }
    return text;
}

class Parser {
public:
    // Keeps views of both arguments, which must outlive the parser; Read uses it within a single
    // expression.
    Parser(std::span<const std::uint8_t> bytes, std::string_view file) : bytes_(bytes), file_(file) {}

    ClipSamples Parse() {
        if (bytes_.size() < 12) Fail("truncated: " + std::to_string(bytes_.size()) + " bytes, less than a RIFF header");
        if (!Tag(bytes_, 0, "RIFF")) Fail("not a RIFF file (starts with '" + TagText(bytes_, 0) + "')");
        if (!Tag(bytes_, 8, "WAVE")) Fail("a RIFF file of type '" + TagText(bytes_, 8) + "', not WAVE");
        // The size field does not count its own four bytes or the "RIFF" tag before it, hence the
        // 8: a field of 36 puts the end at byte 44. The sum is 64-bit, so a huge field cannot wrap
        // to a small end. Bytes after this end are ignored.
        const std::uint64_t riffEnd = 8ull + U32(bytes_, 4);
        if (riffEnd > bytes_.size())
            Fail("truncated: the RIFF header gives " + std::to_string(riffEnd) + " bytes, the file has " + std::to_string(bytes_.size()));
        // Without this, a size below 4 would skip the loop and be reported as a lacking 'fmt '
        // chunk.
        if (riffEnd < 12) Fail("the RIFF size " + std::to_string(riffEnd - 8) + " is too small to hold the WAVE type");

        std::optional<Format> format;
        std::optional<ClipSamples> clip;
        std::size_t at = 12;
        while (at < riffEnd) {
            // The loop condition keeps `at` below the end, so this subtraction cannot wrap;
            // passing the test then does the same for the body's.
            if (riffEnd - at < 8) Fail("truncated chunk header at byte " + std::to_string(at));
            const std::string tag = TagText(bytes_, at);
            const std::uint64_t size = U32(bytes_, at + 4);
            // For a chunk at byte 36 the body starts at 44; with a size of 5 it ends at 49, and
            // the pad byte puts the next header at 50.
            const std::size_t body = at + 8;
            if (size > riffEnd - body)
                Fail("truncated: chunk '" + tag + "' at byte " + std::to_string(at) + " gives " + std::to_string(size) + " bytes, " +
                     std::to_string(riffEnd - body) + " remain");
            const auto chunk = bytes_.subspan(body, static_cast<std::size_t>(size));
            if (tag == "fmt ") {
                if (format) Fail("a second 'fmt ' chunk at byte " + std::to_string(at));
                format = ReadFormat(chunk);
            } else if (tag == "data") {
                if (!format) Fail("the 'data' chunk comes before any 'fmt ' chunk");
                if (clip) Fail("a second 'data' chunk at byte " + std::to_string(at));
                clip = ReadData(*format, chunk);
            }
            // Chunks are padded to an even length; a last odd chunk may lack its pad byte.
            at = static_cast<std::size_t>(body + size + (size & 1));
        }
        if (!format) Fail("no 'fmt ' chunk");
        if (!clip) Fail("no 'data' chunk");
        return std::move(*clip);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw WavError(std::string(file_) + ": " + what); }

    Format ReadFormat(std::span<const std::uint8_t> chunk) const {
        // A longer chunk is accepted and the bytes after the first 16 are ignored.
        if (chunk.size() < 16) Fail("the 'fmt ' chunk has " + std::to_string(chunk.size()) + " bytes, less than 16");
        const std::uint16_t tag = U16(chunk, 0);
        // The braces fill Format in the order its fields are declared, so the bits at offset 14
        // come before the block align at offset 12.
        Format f{U16(chunk, 2), U32(chunk, 4), U16(chunk, 14), U16(chunk, 12)};
        const std::uint32_t byteRate = U32(chunk, 8);
        if (tag != kPcmFormat) Fail("sample format " + std::to_string(tag) + " is not PCM (1)");
        if (f.channels != 1 && f.channels != 2) Fail(std::to_string(f.channels) + " channels; only 1 or 2 are read");
        if (f.rate < static_cast<std::uint32_t>(WavReader::kMinRate) || f.rate > static_cast<std::uint32_t>(WavReader::kMaxRate))
            Fail("sample rate " + std::to_string(f.rate) + " Hz is outside " + std::to_string(WavReader::kMinRate) + " to " +
                 std::to_string(WavReader::kMaxRate));
        if (f.bits != 8 && f.bits != 16) Fail(std::to_string(f.bits) + " bits a sample; only 8 or 16 are read");
        // The bytes of one frame: 2 channels of 16 bits make 4. At 44100 Hz the byte rate must
        // then be 176400. Both values follow from the others, so a mismatch shows a damaged
        // header.
        const std::uint32_t expectedAlign = f.channels * f.bits / 8u;
        if (f.blockAlign != expectedAlign)
            Fail("block align " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) + " channels of " +
                 std::to_string(f.bits) + " bits (" + std::to_string(expectedAlign) + ")");
        if (byteRate != f.rate * expectedAlign)
            Fail("byte rate " + std::to_string(byteRate) + " does not match the rate and block align (" +
                 std::to_string(f.rate * expectedAlign) + ")");
        return f;
    }

    ClipSamples ReadData(const Format& f, std::span<const std::uint8_t> chunk) const {
        if (chunk.empty()) Fail("the 'data' chunk holds no samples");
        // The divisor is at least 1, as ReadFormat has matched it to the channels and bits. With
        // frames of 4 bytes, 10 bytes of data are refused.
        if (chunk.size() % f.blockAlign != 0)
            Fail("the 'data' chunk's " + std::to_string(chunk.size()) + " bytes are not whole frames of " + std::to_string(f.blockAlign));
        ClipSamples clip{static_cast<int>(f.rate), f.channels, {}};
        if (f.bits == 8) {
            clip.samples.reserve(chunk.size());
            // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 becomes
            // about 0.992.
            for (const std::uint8_t b : chunk) clip.samples.push_back((static_cast<float>(b) - 128.f) / 128.f);
        } else {
            clip.samples.reserve(chunk.size() / 2);
            // 16-bit samples are signed: the bytes 0x00 0x80 are -32768 and become -1, while 32767
            // stays just below 1. Whole frames have an even number of bytes here, so each step
            // finds both bytes of its sample.
            for (std::size_t i = 0; i < chunk.size(); i += 2)
                clip.samples.push_back(static_cast<float>(static_cast<std::int16_t>(U16(chunk, i))) / 32768.f);
        }
        assert(clip.frames() > 0 && clip.samples.size() % static_cast<std::size_t>(clip.channels) == 0);
        return clip;
    }

    std::span<const std::uint8_t> bytes_;
    std::string_view file_;
};

}  // namespace

ClipSamples WavReader::Read(std::span<const std::uint8_t> bytes, std::string_view file) { return Parser(bytes, file).Parse(); }

ClipSamples WavReader::ReadFile(const std::filesystem::path& file) {
    return Read(ReadClipFileBytes<WavError>(file, kMaxFileBytes), file.string());
}

}  // namespace engine
