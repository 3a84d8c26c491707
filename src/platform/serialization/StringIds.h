#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace nrbf {

// Text -> object id for the encoder, which writes equal text once and refers to it afterwards.
// The views must outlive the table.
//
// The probed table holds only a hash and an index into the list of texts, eight bytes a slot, so
// that it stays in cache for a file of tens of thousands of strings; the texts themselves are
// appended in order and read only when the hashes agree.
class StringIds {
public:
    StringIds();

    // Forgets every text and keeps the room.
    void Clear();

    // The id stored for the text; if there is none, stores `id` and returns 0.
    std::int32_t FindOrInsert(std::string_view text, std::int32_t id) {
        if ((texts_.size() + 1) * 2 > slots_.size()) Grow();
        const std::uint32_t hash = Hash(text);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.text == kFree) {
                slot = {hash, static_cast<std::uint32_t>(texts_.size())};
                texts_.push_back({text.data(), static_cast<std::uint32_t>(text.size()), id});
                return 0;
            }
            if (slot.hash != hash) continue;
            const Text& known = texts_[slot.text];
            if (known.size == text.size() && std::memcmp(known.data, text.data(), text.size()) == 0) return known.id;
        }
    }

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFFu;
    // Room for 16 strings before the first growth: a save file of a few levels holds fewer.
    static constexpr std::size_t kInitialSlots = 32;
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t text = kFree;  // index into texts_
    };
    struct Text {
        const char* data;
        std::uint32_t size;
        std::int32_t id;
    };

    // Eight bytes at a time, each folded in with a multiply, then mixed so that the low bits,
    // which pick the slot, depend on every byte. The text comes from the program's own records.
    static std::uint32_t Hash(std::string_view text) {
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
        return static_cast<std::uint32_t>(h);
    }

    void Grow();

    std::vector<Slot> slots_;
    std::vector<Text> texts_;
};

}  // namespace nrbf
