#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace nrbf {

// A cursor over a stream that checks every read against the bytes that remain. Each read names
// the field it reads, so that a refusal says where and what: "offset 17: the stream ends inside
// a class name".
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes)
        : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())), size_(bytes.size()) {}

    std::size_t offset() const { return position_; }
    // Where a view that this reader returned lies in the stream.
    std::uint32_t OffsetOf(std::string_view view) const {
        return static_cast<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(view.data()) - data_);
    }
    // The text at an offset and length this reader has read before.
    std::string_view View(std::uint32_t offset, std::uint32_t length) const {
        return {reinterpret_cast<const char*>(data_) + offset, length};
    }
    std::size_t remaining() const { return size_ - position_; }
    bool AtEnd() const { return position_ == size_; }

    [[gnu::always_inline]] std::uint8_t ReadByte(const char* field) {
        if (position_ == size_) Truncated(field);
        return data_[position_++];
    }

    [[gnu::always_inline]] std::int32_t ReadInt32(const char* field) { return static_cast<std::int32_t>(ReadFixed<4>(field)); }

    // A little-endian value of 1, 2, 4 or 8 bytes.
    template <std::size_t Size>
    [[gnu::always_inline]] std::uint64_t ReadFixed(const char* field) {
        if (remaining() < Size) Truncated(field);
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, data_ + position_, Size);
        } else {
            for (std::size_t i = 0; i < Size; ++i) value |= std::uint64_t{data_[position_ + i]} << (8 * i);
        }
        position_ += Size;
        return value;
    }

    [[gnu::always_inline]] std::span<const std::byte> ReadBytes(std::size_t count, const char* field) {
        if (remaining() < count) Truncated(field);
        const auto* start = reinterpret_cast<const std::byte*>(data_ + position_);
        position_ += count;
        return {start, count};
    }

    // A length-prefixed UTF-8 string; the view points into the stream.
    [[gnu::always_inline]] std::string_view ReadString(const char* field) {
        // Most names and texts are short ASCII: a one-byte length and no byte above 0x7F.
        if (position_ < size_ && data_[position_] < 0x80 && data_[position_] < size_ - position_ && data_[position_] <= 16) {
            const std::size_t length = data_[position_];
            const std::uint8_t* text = data_ + position_ + 1;
            std::uint64_t words[2] = {0, 0};
            std::memcpy(words, text, length);
            if (((words[0] | words[1]) & 0x8080808080808080ull) == 0) {
                position_ += 1 + length;
                return {reinterpret_cast<const char*>(text), length};
            }
        }
        return ReadLongString(field);
    }

    // One UTF-16 code unit written as UTF-8 (1 to 3 bytes, no surrogate); returns those bytes.
    std::string_view ReadChar(const char* field);

private:
    std::string_view ReadLongString(const char* field);
    [[noreturn, gnu::cold, gnu::noinline]] void Truncated(const char* field) const;

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace nrbf
