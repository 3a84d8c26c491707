/*
 * Builds an Image from a text picture in one pass over its lines, followed by a fill. Colour lines
 * set entries in a palette indexed by character until the line "pixels"; from there on, each
 * non-empty line is a row. Rows are checked against the palette and the first row's width as they
 * are read, so the fill can look up colours without checking again. Loading from a file only adds
 * the reading and passes the text to the same parser.
 */
#include "platform/engine/rendering/PixelArt.h"

#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/RegularFile.h"
#include "platform/engine/rendering/RenderingError.h"

namespace engine {

namespace {

// Each pair of digits makes one byte, and six digits leave alpha at 255: "ff8000" gives 255, 128,
// 0, 255. Any other length or a non-hex character gives no value.
std::optional<Rgba> ParseHexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = hex[j];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            // For "f8" this goes from 15 to 15 * 16 + 8 = 248.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i / 2] = static_cast<std::uint8_t>(value);
    }
    return PackRgba(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

Image PixelArt::Parse(std::string_view text, const std::string& where) {
    std::array<std::optional<Rgba>, 256> palette{};
    // A dot is fully transparent without being declared, though a colour line may redefine it.
    palette[static_cast<unsigned char>('.')] = Rgba{0};
    std::vector<std::string> rows;
    bool inPixels = false;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    // Throws, so the code after a failed check may assume that the check held. It captures the
    // line number by reference and so reports the line being read at that moment.
    auto fail = [&](const std::string& message) { throw RenderingError(where + ":" + std::to_string(lineNumber) + ": " + message); };
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // getline leaves the carriage return of a CRLF ending, which would otherwise count as a
        // pixel.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inPixels) {
            // Blank lines add no row, so a transparent row must be written out in dots. A
            // semicolon starts no comment here: it is a pixel like any other and needs a colour.
            if (line.empty()) continue;
            if (!rows.empty() && line.size() != rows.front().size())
                fail("row of " + std::to_string(line.size()) + " pixels, the first row has " + std::to_string(rows.front().size()));
            for (const char c : line)
                if (!palette[static_cast<unsigned char>(c)]) fail(std::string("no colour for '") + c + "'");
            rows.push_back(line);
            continue;
        }
        if (line.empty() || line.front() == ';') continue;
        if (line == "pixels") {
            inPixels = true;
            continue;
        }
        std::istringstream words(line);
        std::string keyword, symbol, hex, extra;
        words >> keyword >> symbol >> hex;
        // Exactly three words are accepted, so nothing may follow the colour, not even a comment.
        // The symbol must be a single byte, which rules out multi-byte UTF-8 characters.
        if (keyword != "colour" || symbol.size() != 1 || hex.empty() || (words >> extra))
            fail("expected 'colour C RRGGBB[AA]' or 'pixels', got '" + line + "'");
        const std::optional<Rgba> colour = ParseHexColour(hex);
        if (!colour) fail("'" + hex + "' is not RRGGBB or RRGGBBAA");
        // A repeated symbol takes its latest colour.
        palette[static_cast<unsigned char>(symbol[0])] = colour;
    }
    // Also reached when "pixels" never appeared; the size below needs a first row.
    if (rows.empty()) fail("no pixel rows");
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.set(x, y, *palette[static_cast<unsigned char>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])]);
    return image;
}

Image PixelArt::LoadFile(const std::filesystem::path& file) {
    std::string text;
    try {
        text = RegularFile::Read(file, kMaxAssetFileBytes, "picture");
    } catch (const FileReadError& e) {
        throw RenderingError(e.what());
    }
    return Parse(text, file.string());
}

}  // namespace engine
