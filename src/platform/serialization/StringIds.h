#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace nrbf {

// Text -> object id for the encoder, which writes equal text once and refers to it afterwards.
// The views must outlive the table.
class StringIds {
public:
    StringIds();

    // The id stored for the text; if there is none, stores `id` and returns 0.
    std::int32_t FindOrInsert(std::string_view text, std::int32_t id) {
        if ((used_ + 1) * 2 > entries_.size()) Grow();
        const std::uint64_t hash = Hash(text);
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            Entry& entry = entries_[i];
            if (entry.id == 0) {
                entry = {text.data(), static_cast<std::uint32_t>(text.size()), id, hash};
                ++used_;
                return 0;
            }
            if (entry.hash == hash && entry.size == text.size() && std::memcmp(entry.data, text.data(), text.size()) == 0)
                return entry.id;
        }
    }

private:
    struct Entry {
        const char* data = nullptr;
        std::uint32_t size = 0;
        std::int32_t id = 0;  // 0 marks a free entry
        std::uint64_t hash = 0;
    };

    // Eight bytes at a time, each folded in with a multiply, then mixed so that the low bits,
    // which pick the entry, depend on every byte. The text comes from the program's own records.
    static std::uint64_t Hash(std::string_view text) {
        std::uint64_t h = text.size() * 0x9E3779B97F4A7C15ull;
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            h = (h ^ word) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 32;
        }
        if (i < text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, text.size() - i);
            h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        }
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return h;
    }

    void Grow();

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

}  // namespace nrbf
