#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace nrbf {

// Appends little-endian values and length-prefixed strings to a growing buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t capacity = 1024) { buffer_.resize(capacity); }

    void WriteByte(std::uint8_t value) { *Reserve(1) = static_cast<std::byte>(value); }

    void WriteInt32(std::int32_t value) { WriteFixed(static_cast<std::uint32_t>(value), 4); }

    // The low `size` bytes of `value`, lowest first.
    void WriteFixed(std::uint64_t value, std::size_t size) {
        std::byte* out = Reserve(size);
        for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::byte>(value >> (8 * i));
    }

    void WriteBytes(const void* data, std::size_t size) {
        if (size) std::memcpy(Reserve(size), data, size);
    }

    // Room for `size` bytes at the end, for the caller to fill.
    std::byte* Append(std::size_t size) { return Reserve(size); }

    // A length-prefixed string; raises EncodeError for text that is not UTF-8.
    void WriteString(std::string_view text);

    std::size_t size() const { return size_; }

    // The bytes written so far, in a buffer not much larger; the writer is empty afterwards.
    std::vector<std::byte> Take();

private:
    std::byte* Reserve(std::size_t count) {
        if (buffer_.size() - size_ < count) Grow(count);
        std::byte* out = buffer_.data() + size_;
        size_ += count;
        return out;
    }
    void Grow(std::size_t count);

    std::vector<std::byte> buffer_;
    std::size_t size_ = 0;
};

}  // namespace nrbf
