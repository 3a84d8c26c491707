#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Assert.h"

namespace engine {
namespace {

// BX_ASSERT is checked in this build; a broken invariant stops the program with its message.
TEST(AssertDeathTest, ABrokenInvariantAbortsWithItsMessageConditionAndPlace) {
    const std::vector<int> slots{1, 2, 3};
    const std::size_t slot = 3;
    EXPECT_DEATH(BX_ASSERT(slot < slots.size(), "a slot index names one of the slots"),
                 "AssertTest\\.cpp:[0-9]+: internal error: a slot index names one of the slots \\(slot < slots\\.size\\(\\) is false\\)");
    BX_ASSERT(slot - 1 < slots.size(), "a slot index names one of the slots");
}

}  // namespace
}  // namespace engine
