/*
 * Checks StarFlags against std::vector<bool> and plain expectations for filling, setting,
 * clearing, indexing, copying, moving and comparing. Most size-dependent checks loop over kSizes,
 * because storage changes form once a list outgrows the flags held in place.
 */
#include "progress/StarFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/core/Errors.h"

namespace brontovex {
namespace {

// Sizes on both sides of the 64 flags held in place, and of a word boundary in the spilled block.
constexpr std::size_t kSizes[] = {0, 1, 63, 64, 65, 128, 130};

std::vector<bool> Pattern(std::size_t size) {
    std::vector<bool> flags(size);
    // The last flag is set at any size, so a lost final bit shows. Size 5 sets 0, 3 and 4; size 65
    // sets 64, which is no multiple of 3.
    for (std::size_t i = 0; i < size; ++i) flags[i] = i % 3 == 0 || i == size - 1;
    return flags;
}

TEST(StarFlagsTest, HoldsEveryFlagInOrderAtEverySize) {
    for (const std::size_t size : kSizes) {
        SCOPED_TRACE(size);
        const std::vector<bool> expected = Pattern(size);
        const StarFlags flags(expected.begin(), expected.end());
        ASSERT_EQ(flags.size(), size);
        EXPECT_EQ(std::vector<bool>(flags.begin(), flags.end()), expected);
        EXPECT_EQ(flags.Count(), static_cast<std::size_t>(std::count(expected.begin(), expected.end(), true)));
        EXPECT_EQ(StarFlags(size, true).Count(), size);
        EXPECT_EQ(StarFlags(size, false).Count(), 0u);
    }
}

TEST(StarFlagsTest, AnyNonZeroByteReadsAsCollected) {
    // 2 and 0x80 have a clear lowest bit, so a reader that tested that bit alone would fail here.
    const std::uint8_t bytes[] = {0, 1, 2, 0x80, 0xFF, 0};
    EXPECT_EQ(StarFlags(std::begin(bytes), std::end(bytes)), (StarFlags{false, true, true, true, true, false}));
}

TEST(StarFlagsTest, SetAndClearChangeOnlyTheirFlagsAndKeepTheLength) {
    for (const std::size_t size : kSizes) {
        // With one flag the first and last are the same, and clearing flag 0 would undo the Set
        // before it.
        if (size < 2) continue;
        SCOPED_TRACE(size);
        StarFlags flags(size);
        flags.Set(size - 1);
        flags.Set(0);
        flags.Set(0, false);
        EXPECT_FALSE(flags[0]);
        EXPECT_TRUE(flags[size - 1]);
        EXPECT_EQ(flags.Count(), 1u);
        flags.ClearAll();
        EXPECT_EQ(flags, StarFlags(size));
    }
}

TEST(StarFlagsTest, IndexingPastTheLastFlagThrows) {
    StarFlags flags(65);
    // 65 flags end at index 64, so 65 is the first invalid index even though the spilled block has
    // spare bits.
    EXPECT_THROW(flags.Set(65), engine::IndexOutOfRangeError);
    EXPECT_THROW(static_cast<void>(flags[65]), engine::IndexOutOfRangeError);
    EXPECT_THROW(static_cast<void>(StarFlags()[0]), engine::IndexOutOfRangeError);
}

TEST(StarFlagsTest, CopiesAreIndependentAndAMovedFromListIsEmpty) {
    for (const std::size_t size : kSizes) {
        // An empty list has no last flag, and size - 1 would wrap around.
        if (size == 0) continue;
        SCOPED_TRACE(size);
        StarFlags original(size);
        StarFlags copy = original;
        copy.Set(size - 1);
        EXPECT_FALSE(original[size - 1]);
        EXPECT_NE(copy, original);

        // Starts with three set flags, so assignment must replace both the length and the old
        // contents, also when the copy is a spilled list.
        StarFlags assigned(3, true);
        assigned = copy;
        EXPECT_EQ(assigned, copy);

        StarFlags moved = std::move(copy);
        EXPECT_TRUE(moved[size - 1]);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is what this checks
        EXPECT_EQ(copy, StarFlags());
    }
}

TEST(StarFlagsTest, ListsOfDifferentLengthsDiffer) {
    // Neither list has a flag set, so the length alone tells them apart.
    EXPECT_NE(StarFlags(64), StarFlags(65));
    EXPECT_NE((StarFlags{false}), StarFlags());
}

}  // namespace
}  // namespace brontovex
