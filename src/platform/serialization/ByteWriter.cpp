/*
 * Writes strings as a length in 7-bit groups followed by their UTF-8 bytes, and manages the buffer
 * behind all writes. The buffer's size is the room available, while size_ counts the bytes
 * written, so Take cuts off the unused tail before handing the buffer over.
 */
#include "platform/serialization/ByteWriter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/serialization/EncodeError.h"
#include "platform/serialization/Utf8.h"

namespace nrbf {

void ByteWriter::WriteString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EncodeError("a string of " + std::to_string(text.size()) + " bytes is too long for the format");
    if (const std::size_t valid = ValidUtf8Prefix(text); valid != text.size())
        throw EncodeError("a string is not valid UTF-8 (at its byte " + std::to_string(valid) + ")");
    // Both checks precede the first write, so refused text leaves no partial string behind. A
    // length of 300 goes out as AC 02.
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(length));
    WriteBytes(text.data(), text.size());
}

std::vector<std::byte> ByteWriter::Take() {
    buffer_.resize(size_);
    // With 100 bytes written, a capacity of 10000 exceeds 2 * 100 + 4096 and is shrunk; one of
    // 1024 is kept, saving a copy.
    if (buffer_.capacity() > 2 * size_ + 4096) buffer_.shrink_to_fit();
    size_ = 0;
    return std::move(buffer_);
}

void ByteWriter::Grow(std::size_t count) { buffer_.resize(std::max(buffer_.size() * 2, size_ + count)); }

}  // namespace nrbf
