#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace brontovex {

// The stars of one level, each collected or not, in the level's order. Up to 64 flags are held in
// the object itself, so a level list read from a save file costs no heap block per level; longer
// lists spill into one block. Indexing outside the flags throws engine::IndexOutOfRangeError.
class StarFlags {
public:
    class const_iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = bool;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        const_iterator(const StarFlags* flags, std::size_t index) : flags_(flags), index_(index) {}
        bool operator*() const { return flags_->Get(index_); }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const StarFlags* flags_ = nullptr;
        std::size_t index_ = 0;
    };

    StarFlags() = default;
    // `count` flags, all `value`.
    explicit StarFlags(std::size_t count, bool value = false);
    StarFlags(std::initializer_list<bool> flags) : StarFlags(flags.begin(), flags.end()) {}
    // One flag per item, true for every item that converts to true (any byte but 0, say).
    template <std::forward_iterator It>
    StarFlags(It first, It last) : StarFlags(static_cast<std::size_t>(std::distance(first, last))) {
        for (std::size_t i = 0; first != last; ++first, ++i)
            if (static_cast<bool>(*first)) Words()[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
    }

    StarFlags(const StarFlags& other);
    StarFlags(StarFlags&& other) noexcept;
    StarFlags& operator=(const StarFlags& other);
    StarFlags& operator=(StarFlags&& other) noexcept;
    ~StarFlags() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool operator[](std::size_t index) const;
    void Set(std::size_t index, bool collected = true);
    // Every flag false; the number of flags stays.
    void ClearAll();
    // How many flags are true.
    std::size_t Count() const;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    bool operator==(const StarFlags& other) const;

private:
    static constexpr std::size_t kWordBits = 64;

    static std::size_t WordsFor(std::size_t count) { return (count + kWordBits - 1) / kWordBits; }
    bool Get(std::size_t index) const { return (Words()[index / kWordBits] >> (index % kWordBits)) & 1u; }
    std::uint64_t* Words() { return spilled_ ? spilled_.get() : &inline_; }
    const std::uint64_t* Words() const { return spilled_ ? spilled_.get() : &inline_; }
    void CheckIndex(std::size_t index) const;

    // Bits at and past size_ are always 0, so that equal lists have equal words.
    std::size_t size_ = 0;
    std::uint64_t inline_ = 0;
    std::unique_ptr<std::uint64_t[]> spilled_;  // set exactly when size_ > kWordBits
};

}  // namespace brontovex
