#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/rendering/Image.h"

namespace testing_support {

// Checked-in pictures that renderer tests must reproduce pixel for pixel. They live in
// tests/platform/engine/rendering/golden/NAME.png. On a mismatch the actual picture is written to
// golden-actual/NAME.png under the test's working folder. To accept new pictures after a
// deliberate change, run the tests with BRONTOVEX_UPDATE_GOLDENS=1 and review the PNGs in git.
std::filesystem::path GoldenFolder();

// Compares two pictures; on a difference the message gives the first differing pixel's
// coordinates and both colours, and how many pixels differ.
::testing::AssertionResult SamePixels(const engine::Image& expected, const engine::Image& actual);

::testing::AssertionResult MatchesGolden(const engine::Image& actual, const std::string& name);

}  // namespace testing_support
