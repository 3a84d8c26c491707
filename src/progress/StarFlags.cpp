/*
 * Packs the flags into 64-bit words. The flag count decides between the inline word and a heap
 * block, and the methods reach either through Words(). Counting and comparing read whole words, so
 * code that writes must leave the unused bits of the last word at 0.
 */
#include "progress/StarFlags.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/engine/core/Errors.h"

namespace brontovex {

StarFlags::StarFlags(std::size_t count, bool value) : size_(count) {
    if (count > kWordBits) spilled_ = std::make_unique<std::uint64_t[]>(WordsFor(count));
    if (!value || count == 0) return;
    std::uint64_t* words = Words();
    std::fill(words, words + WordsFor(count), ~std::uint64_t{0});
    // Clears the bits past the last flag. For 70 flags there are 2 words and a tail of 6, so the
    // last word becomes 63; for 64 flags the tail is 0 and the full word must stay as it is.
    if (const std::size_t tail = count % kWordBits) words[WordsFor(count) - 1] = (std::uint64_t{1} << tail) - 1;
}

StarFlags::StarFlags(const StarFlags& other) : size_(other.size_), inline_(other.inline_) {
    if (!other.spilled_) return;
    spilled_ = std::make_unique<std::uint64_t[]>(WordsFor(size_));
    std::copy_n(other.spilled_.get(), WordsFor(size_), spilled_.get());
}

// Zeroing the size and the inline word leaves the source a valid empty list, since its block is
// gone.
StarFlags::StarFlags(StarFlags&& other) noexcept
    : size_(std::exchange(other.size_, 0)), inline_(std::exchange(other.inline_, 0)), spilled_(std::move(other.spilled_)) {}

StarFlags& StarFlags::operator=(const StarFlags& other) {
    // The copy is complete before anything here changes, so a failed allocation keeps the old
    // flags.
    if (this != &other) *this = StarFlags(other);
    return *this;
}

StarFlags& StarFlags::operator=(StarFlags&& other) noexcept {
    size_ = std::exchange(other.size_, 0);
    inline_ = std::exchange(other.inline_, 0);
    spilled_ = std::move(other.spilled_);
    return *this;
}

bool StarFlags::operator[](std::size_t index) const {
    CheckIndex(index);
    return Get(index);
}

void StarFlags::Set(std::size_t index, bool collected) {
    CheckIndex(index);
    const std::uint64_t bit = std::uint64_t{1} << (index % kWordBits);
    std::uint64_t& word = Words()[index / kWordBits];
    word = collected ? word | bit : word & ~bit;
}

void StarFlags::ClearAll() { std::fill_n(Words(), WordsFor(size_), std::uint64_t{0}); }

std::size_t StarFlags::Count() const {
    const std::uint64_t* words = Words();
    std::size_t count = 0;
    for (std::size_t i = 0; i < WordsFor(size_); ++i) count += static_cast<std::size_t>(std::popcount(words[i]));
    return count;
}

bool StarFlags::operator==(const StarFlags& other) const {
    // Sizes are compared first, which keeps the word comparison inside the other list.
    return size_ == other.size_ && std::equal(Words(), Words() + WordsFor(size_), other.Words());
}

void StarFlags::CheckIndex(std::size_t index) const {
    if (index >= size_) throw engine::IndexOutOfRangeError(index, size_);
}

}  // namespace brontovex
