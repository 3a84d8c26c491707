/*
 * Compares a rendered picture with a stored PNG, pixel for pixel, and turns the outcome into a
 * test assertion. MatchesGolden either rewrites the stored picture, when the environment asks for
 * it, or loads it and passes both to SamePixels. On failure it saves the actual picture and adds
 * both paths to the message.
 */
#include "GoldenImage.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace testing_support {

namespace {

// Red is the lowest byte, so PackRgba(255, 0, 128) prints as #ff0080ff. The buffer holds '#',
// eight digits and the terminating zero.
std::string Hex(engine::Rgba p) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", p & 0xffu, (p >> 8) & 0xffu, (p >> 16) & 0xffu, p >> 24);
    return text;
}

}  // namespace

std::filesystem::path GoldenFolder() { return std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "../platform/engine/rendering/golden"; }

::testing::AssertionResult SamePixels(const engine::Image& expected, const engine::Image& actual) {
    if (expected.width() != actual.width() || expected.height() != actual.height())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected " << expected.width()
                                             << "x" << expected.height();
    long differing = 0;
    int firstX = -1, firstY = -1;
    // Rows are scanned in order, so the first difference has the lowest y, then the lowest x. The
    // count rises only for unequal pixels, because && skips its right side otherwise.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (expected.at(x, y) != actual.at(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << firstX << ", " << firstY << ") is " << Hex(actual.at(firstX, firstY))
                                         << ", expected " << Hex(expected.at(firstX, firstY)) << " (" << differing << " pixels differ)";
}

::testing::AssertionResult MatchesGolden(const engine::Image& actual, const std::string& name) {
    const std::filesystem::path golden = GoldenFolder() / (name + ".png");
    const char* update = std::getenv("BRONTOVEX_UPDATE_GOLDENS");
    // Only the exact value "1" updates; that run passes without comparing anything.
    if (update && std::string_view(update) == "1") {
        actual.SavePng(golden);
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    try {
        // A golden that cannot be loaded becomes a failure instead of an exception, so the actual
        // picture is still written below.
        result = SamePixels(engine::Image::LoadPng(golden), actual);
    } catch (const std::exception& e) {
        result = ::testing::AssertionFailure() << e.what();
    }
    if (result) return result;
    const std::filesystem::path written = std::filesystem::current_path() / "golden-actual" / (name + ".png");
    std::filesystem::create_directories(written.parent_path());
    actual.SavePng(written);
    return result << "; golden " << golden.lexically_normal().string() << ", actual picture written to " << written.string();
}

}  // namespace testing_support
