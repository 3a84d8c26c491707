/*
 * Checks where the framebuffer lands in an output of a given size at a whole-number scale, and how
 * points map between the two. The fitted rectangle from the first test is what the second maps
 * through, in both directions.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Letterbox.h"

namespace brontovex {
namespace {

// The framebuffer is 480 by 270. An output of 1280 by 720 would allow a scale of 2.67, which drops
// to 2: 960 by 540, with (1280 - 960) / 2 = 160 and (720 - 540) / 2 = 90 left over on each side.
TEST(LetterboxTest, FitsTheLargestWholeScaleCentred) {
    const struct {
        int outputWidth, outputHeight;
        Letterbox expected;
    } cases[] = {
        {960, 540, {0, 0, 960, 540}},        // exactly twice
        {1280, 720, {160, 90, 960, 540}},    // twice, bars all round
        {1920, 1080, {0, 0, 1920, 1080}},    // four times
        {2400, 1080, {240, 0, 1920, 1080}},  // a wide phone: bars at the sides
        {300, 200, {-90, -35, 480, 270}},    // smaller than the framebuffer: shown at 1, cropped
    };
    for (const auto& c : cases) {
        const Letterbox box = Letterbox::Fit(c.outputWidth, c.outputHeight);
        EXPECT_EQ((std::array{box.left, box.top, box.width, box.height}),
                  (std::array{c.expected.left, c.expected.top, c.expected.width, c.expected.height}))
            << c.outputWidth << "x" << c.outputHeight;
    }
}

TEST(LetterboxTest, MapsOutputPointsToFramebufferPixelsAndNotTheBars) {
    const Letterbox box = Letterbox::Fit(1280, 720);  // scale 2 at (160, 90)
    EXPECT_EQ(box.ToFramebuffer(160.f, 90.f), (engine::Vector2{0.f, 0.f}));
    EXPECT_EQ(box.ToFramebuffer(161.f, 91.f), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(box.ToFramebuffer(1119.f, 629.f), (engine::Vector2{479.5f, 269.5f}));
    // The right edge is exclusive: 160 + 960 = 1120 is already bar.
    EXPECT_FALSE(box.ToFramebuffer(1120.f, 300.f)) << "the first column of the right bar";
    EXPECT_FALSE(box.ToFramebuffer(159.f, 300.f)) << "the left bar";
    EXPECT_FALSE(box.ToFramebuffer(400.f, 89.f)) << "the top bar";
    EXPECT_FALSE(box.ToFramebuffer(std::nanf(""), 300.f));
    // 112.5 * 2 + 160 = 385 and 230 * 2 + 90 = 550.
    const engine::Vector2 output = box.ToOutput({112.5f, 230.f});
    EXPECT_EQ(output, (engine::Vector2{385.f, 550.f}));
    EXPECT_EQ(box.ToFramebuffer(output.x, output.y), (engine::Vector2{112.5f, 230.f}));
}

}  // namespace
}  // namespace brontovex
