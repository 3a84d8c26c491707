/*
 * Checks the screen rectangle that anchors and pixel offsets give an element, down through its
 * parents. Each layout case builds a fresh fixture with a panel and one child, then compares
 * ScreenRectOf with a rectangle worked out by hand. No frame is ticked, so the rectangle comes
 * straight from the fields and the screen size passed in.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"

namespace engine {
namespace {

// The expected rectangle is x, y, width and height in pixels, with y growing downwards. On 480x270
// the panel runs from x 48 to 432 and y 10 to 260, so the bottom-right case starts at (432 - 20,
// 260 - 20) = (412, 240).
struct LayoutCase {
    const char* what;
    Vector2 screen;
    Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    UIRect expected;
};

class RectTransformLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectTransformLayout, PlacesTheElementByItsAnchorsOnTheScreenSize) {
    const LayoutCase& c = GetParam();
    testing_support::UIFixture f;
    GameObject& panel = f.AddElement("Panel", {0.1f, 0.f}, {0.9f, 1.f}, {0.f, 10.f}, {0.f, -10.f});
    GameObject& element = f.AddElement("Element", c.anchorMin, c.anchorMax, c.offsetMin, c.offsetMax, &panel);
    EXPECT_EQ(RectTransform::ScreenRectOf(element, c.screen), c.expected) << c.what;
}

// The panel covers 80% of the width, less 10 pixels at the top and the bottom.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformLayout,
    ::testing::Values(
        LayoutCase{"stretched over the panel", {480, 270}, {0, 0}, {1, 1}, {}, {}, {48, 10, 384, 250}},
        LayoutCase{"stretched on a 4:3 screen", {360, 270}, {0, 0}, {1, 1}, {}, {}, {36, 10, 288, 250}},
        LayoutCase{"fixed size at the centre", {480, 270}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, -8}, {30, 8}, {210, 127, 60, 16}},
        LayoutCase{"fixed size keeps its size on 4:3", {360, 270}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, -8}, {30, 8}, {150, 127, 60, 16}},
        LayoutCase{"pinned to the bottom-right corner", {480, 270}, {1, 1}, {1, 1}, {-20, -20}, {-4, -4}, {412, 240, 16, 16}},
        LayoutCase{"inverted corners give an empty rectangle", {480, 270}, {1, 0}, {0, 1}, {}, {}, {432, 10, 0, 250}},
        LayoutCase{"non-finite anchors count as zero", {480, 270}, {NAN, 0}, {1, 1}, {}, {}, {48, 10, 384, 250}}));

TEST(RectTransform, AnObjectWithoutOneTakesItsParentsRectangle) {
    testing_support::UIFixture f;
    GameObject& panel = f.AddElement("Panel", {0.f, 0.f}, {0.5f, 0.5f}, {}, {});
    // Plain has no RectTransform and so gets the panel's half of each side, 240x135. The canvas
    // has none either and gets the whole screen.
    GameObject& plain = f.engine.CreateObject("Plain", &panel);
    EXPECT_EQ(RectTransform::ScreenRectOf(plain, {480, 270}), (UIRect{0, 0, 240, 135}));
    EXPECT_EQ(RectTransform::ScreenRectOf(f.canvas, {480, 270}), (UIRect{0, 0, 480, 270}));
}

}  // namespace
}  // namespace engine
