/*
 * Handles the reads that the inline fast paths leave over: strings of other lengths or with
 * non-ASCII text, single characters, and the refusal for a stream that ends early. Text is checked
 * first and then returned as a view into the stream, so the stream's bytes must outlive it.
 */
#include "platform/serialization/ByteReader.h"

#include "platform/serialization/DecodeError.h"
#include "platform/serialization/Utf8.h"

namespace nrbf {

std::string_view ByteReader::ReadLongString(const char* field) {
    const std::size_t start = position_;
    std::uint32_t length = 0;
    // 7 bits per byte, lowest group first; at most five bytes, the fifth holding the top 3 bits.
    for (int i = 0;; ++i) {
        const std::uint8_t b = ReadByte(field);
        // Capping the fifth byte at 0x07 keeps the length within 32 bits and also excludes a
        // continuation bit, so the loop ends here at the latest. The bytes AC 02 give 44 + (2 <<
        // 7) = 300.
        if (i == 4 && b > 0x07) Refuse(start, "the length of ", field, " is malformed");
        length |= std::uint32_t{b & 0x7Fu} << (7 * i);
        if (!(b & 0x80)) break;
    }
    if (length > remaining()) Refuse(start, field, " claims ", length, " bytes but only ", remaining(), " remain");
    const std::string_view text(reinterpret_cast<const char*>(data_ + position_), length);
    const std::size_t valid = ValidUtf8Prefix(text);
    if (valid != length) Refuse(position_ + valid, field, " is not valid UTF-8");
    position_ += length;
    return text;
}

std::string_view ByteReader::ReadChar(const char* field) {
    const std::size_t start = position_;
    const std::uint8_t lead = ReadByte(field);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 0;
    if (length == 0) Refuse(start, field, " is not a single UTF-16 code unit");
    // Step back so that the lead byte is part of the text. A stray 0x80 counts as length 2 above
    // and is refused by the UTF-8 check below.
    position_ = start;
    const auto bytes = ReadBytes(length, field);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), length);
    if (!IsValidUtf8(text)) Refuse(start, field, " is not a valid character");
    return text;
}

void ByteReader::Truncated(const char* field) const { Refuse(position_, "the stream ends inside ", field); }

}  // namespace nrbf
