/*
 * Walks the bytes of a PNG picture once, chunk by chunk, and throws at the first fault; no pixel
 * is decompressed. Run frames each chunk and hands it on only when it lies whole within the file
 * and its CRC matches. Chunk then checks its place in the order and passes headers, palettes and
 * pixel data to their own checks. These share the fields that record what has been seen, so a rule
 * such as a palette before the pixels is tested when the later chunk arrives. IEND sets ended_,
 * which stops the walk.
 */
#include "platform/engine/rendering/PngChunks.h"

#include <array>
#include <cstdint>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/rendering/RenderingError.h"

namespace engine {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// Keeps the 32-bit sums 4 + length and 12 + length in Run from wrapping round.
constexpr std::uint32_t kMaxChunkLength = 0x7fffffffu;

// One entry per byte value, worked out by eight shifts, low bit first, so that Crc can take a
// whole byte at each step. For n = 128 seven shifts bring the bit down to 1 and the eighth gives
// 0xedb88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t c = 0xffffffffu;
    for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xffu] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Needs four bytes from `at` on; the callers check the length first. The cast matters where char
// is signed: a byte of 0x89 would otherwise widen to 0xffffff89 and overwrite the bytes already
// gathered.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsCritical(std::string_view type) { return type[0] >= 'A' && type[0] <= 'Z'; }

// Colour types outside the five listed, such as 1 or 5, fit no depth, so this rejects them too.
bool DepthFits(int colourType, int depth) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

class Checker {
public:
    Checker(std::string_view bytes, const std::string& shownName) : bytes_(bytes), shownName_(shownName) {}

    void Run() {
        if (!bytes_.starts_with(kSignature)) Fail(0, "not a PNG picture (no PNG signature)");
        std::size_t at = kSignature.size();
        while (!ended_) {
            // `at` never passes the end, so the unsigned subtraction cannot wrap. Twelve bytes are
            // the least a chunk takes: 4 of length, 4 of type and 4 of CRC, with no data.
            if (bytes_.size() - at < 12) Fail(at, "the file ends inside a chunk header (cut short?)");
            const std::uint32_t length = BigEndian(bytes_, at);
            const std::string_view type = bytes_.substr(at + 4, 4);
            for (const char c : type)
                if (!IsLetter(c)) Fail(at, "a chunk type that is not four letters");
            // Relies on the check above, which keeps the subtraction from going below zero. With
            // 100 bytes in the file and at = 33, up to 55 bytes of data fit.
            if (length > kMaxChunkLength || length > bytes_.size() - at - 12)
                Fail(at, "chunk " + std::string(type) + " claims " + std::to_string(length) + " bytes, more than the file holds");
            const std::string_view data = bytes_.substr(at + 8, length);
            // The CRC covers the type and the data but not the length.
            if (Crc(bytes_.substr(at + 4, 4 + length)) != BigEndian(bytes_, at + 8 + length))
                Fail(at, "chunk " + std::string(type) + " fails its CRC check (the file is damaged)");
            Chunk(type, data, at);
            at += 12 + length;
        }
        if (at != bytes_.size()) Fail(at, std::to_string(bytes_.size() - at) + " bytes after the IEND chunk");
    }

private:
    [[noreturn]] void Fail(std::size_t at, const std::string& reason) const {
        throw RenderingError(shownName_ + ": broken PNG picture at byte " + std::to_string(at) + ": " + reason);
    }

    void Chunk(std::string_view type, std::string_view data, std::size_t at) {
        if (!sawHeader_ && type != "IHDR") Fail(at, "the first chunk is " + std::string(type) + ", not IHDR");
        if (type == "IHDR") return Header(data, at);
        // Any other chunk closes the run of IDAT chunks, so a later IDAT finds kDone and fails in
        // Pixels. This must come before the branches below, since they return.
        if (type != "IDAT" && idatState_ == IdatState::kRunning) idatState_ = IdatState::kDone;
        if (type == "PLTE") return Palette(data, at);
        if (type == "IDAT") return Pixels(data, at);
        if (type == "IEND") {
            if (idatState_ == IdatState::kNone) Fail(at, "no IDAT chunk holds the pixels");
            if (!data.empty()) Fail(at, "the IEND chunk is not empty");
            ended_ = true;
            return;
        }
        if (IsCritical(type)) Fail(at, "unknown critical chunk " + std::string(type));
        // Ancillary chunks (text, gamma, transparency and the like) are skipped by the decoder.
    }

    void Header(std::string_view data, std::size_t at) {
        if (sawHeader_) Fail(at, "a second IHDR chunk");
        sawHeader_ = true;
        // Must come before the fixed offsets below are read, the last being data[12].
        if (data.size() != 13) Fail(at, "the IHDR chunk has " + std::to_string(data.size()) + " bytes, not 13");
        const std::uint32_t width = BigEndian(data, 0), height = BigEndian(data, 4);
        const auto side = static_cast<std::uint32_t>(kMaxPictureSide);
        if (width < 1 || height < 1 || width > side || height > side)
            Fail(at, std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." + std::to_string(side) + " pixels a side");
        const int depth = static_cast<unsigned char>(data[8]);
        colourType_ = static_cast<unsigned char>(data[9]);
        if (!DepthFits(colourType_, depth))
            Fail(at, "bit depth " + std::to_string(depth) + " with colour type " + std::to_string(colourType_) + " is not a PNG format");
        if (data[10] != 0 || data[11] != 0) Fail(at, "unknown compression or filter method");
        if (data[12] != 0 && data[12] != 1) Fail(at, "unknown interlace method");
    }

    void Palette(std::string_view data, std::size_t at) {
        if (sawPalette_) Fail(at, "a second PLTE chunk");
        if (idatState_ != IdatState::kNone) Fail(at, "the PLTE chunk comes after the pixels");
        if (colourType_ == 0 || colourType_ == 4) Fail(at, "a PLTE chunk in a grey picture");
        if (data.empty() || data.size() % 3 != 0 || data.size() > std::size_t{3} * 256)
            Fail(at, "a PLTE chunk of " + std::to_string(data.size()) + " bytes (1 to 256 colours of 3 bytes)");
        sawPalette_ = true;
    }

    void Pixels(std::string_view data, std::size_t at) {
        if (idatState_ == IdatState::kDone) Fail(at, "IDAT chunks are not all in one run");
        if (colourType_ == 3 && !sawPalette_) Fail(at, "a palette picture without a PLTE chunk before its pixels");
        if (data.empty()) Fail(at, "an empty IDAT chunk");
        idatState_ = IdatState::kRunning;
    }

    enum class IdatState { kNone, kRunning, kDone };

    std::string_view bytes_;
    const std::string& shownName_;
    bool sawHeader_ = false;
    bool sawPalette_ = false;
    bool ended_ = false;
    // Set by Header before Palette and Pixels read it, as Chunk refuses any other first chunk.
    int colourType_ = 0;
    IdatState idatState_ = IdatState::kNone;
};

}  // namespace

void PngChunks::Check(std::string_view bytes, const std::string& shownName) { Checker(bytes, shownName).Run(); }

}  // namespace engine
