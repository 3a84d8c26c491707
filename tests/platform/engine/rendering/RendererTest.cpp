/*
 * Checks renderer behaviour that can be stated without a stored picture: what is left out and
 * logged, what the camera does, and how flips and negative scales combine. The expected image is a
 * plain colour, single pixels or another frame drawn by the same test. The last test covers the
 * comparison helper itself, on which the other checks rely.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "RenderingFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/rendering/ColorBytes.h"
#include "platform/engine/rendering/TileLayer.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test, public testing_support::RenderingFixture {};

TEST_F(RendererTest, ASpriteThatCannotBeFoundIsLoggedOnceNamingTheObjectAndLeftOut) {
    AddCamera().backgroundColor = Color::black();
    AddSprite("sprites/test.atlas.json#nothing", 0.f, 0.f);
    AddSprite("sprites/missing.atlas.json#figure", 1.f, 0.f);
    AddSprite("no-atlas-name", 2.f, 0.f);
    GameObject& tiles = engine.CreateObject("Tiles");
    TileLayer& layer = tiles.AddComponent<TileLayer>();
    layer.tileset = "sprites/tiles.atlas.json";
    layer.tiles = {99};
    // Capturing starts after the scene is built, so the count below covers only what drawing logs.
    const LogCapture log;
    // This first frame reports the four faults and the second, compared below, repeats them;
    // without the once-only rule there would be eight errors instead of four.
    Draw();
    const Image black(Renderer::kWidth, Renderer::kHeight, PackRgba(0, 0, 0));
    EXPECT_TRUE(testing_support::SamePixels(black, Draw()));
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    // Tile layers sit on the background layer, so they are drawn (and reported) first.
    EXPECT_THAT(errors[0], ::testing::HasSubstr("TileLayer on 'Tiles': tile 99 is not a cell of sprites/tiles.atlas.json (0..3)"));
    EXPECT_THAT(errors[1], ::testing::HasSubstr(
                               "SpriteRenderer on 'sprites/test.atlas.json#nothing': sprites/test.atlas.json has no sprite 'nothing'"));
    EXPECT_THAT(errors[2], ::testing::HasSubstr("missing.atlas.json: cannot open the file"));
    EXPECT_THAT(errors[3], ::testing::HasSubstr("'no-atlas-name' is not ATLAS#NAME"));
}

TEST_F(RendererTest, DisabledRenderersInactiveObjectsAndAMissingCameraDrawNothing) {
    AddCamera().backgroundColor = {0.f, 0.f, 1.f, 1.f};
    AddSprite("sprites/test.atlas.json#figure", 0.f, 0.f).set_enabled(false);
    AddSprite("sprites/test.atlas.json#figure", 2.f, 0.f).gameObject().SetActive(false);
    EXPECT_TRUE(testing_support::SamePixels(Image(Renderer::kWidth, Renderer::kHeight, ToRgba({0.f, 0.f, 1.f, 1.f})), Draw()));
    engine.FindObjectOfType<Camera>()->set_enabled(false);
    // An active, enabled sprite is in the scene now, so the black frame comes from the missing
    // camera and not from an empty world. The blue background disappears with the camera too.
    AddSprite("sprites/test.atlas.json#figure", 4.f, 0.f);
    EXPECT_TRUE(testing_support::SamePixels(Image(Renderer::kWidth, Renderer::kHeight, PackRgba(0, 0, 0)), Draw()));
}

TEST_F(RendererTest, TheCameraSizeScalesTheWorld) {
    // Half the usual view height, 135 / 4.21875 = 32 pixels a unit instead of 16.
    AddCamera(0.f, 0.f, 8.4375f / 2.f);
    AddSprite("sprites/test.atlas.json#gem", 0.f, 0.f);
    // Doubled to 16 pixels, the gem covers x from 232 to 247, so 231 and 248 are the first
    // background pixels on either side.
    Draw();
    // The gem's 8x8 pixels, doubled, centred on the screen's centre (240, 135).
    EXPECT_NE(AlphaOf(frame.at(232, 135)), 0);
    const Rgba background = frame.at(0, 0);
    EXPECT_EQ(frame.at(231, 135), background);
    EXPECT_EQ(frame.at(248, 135), background);
    EXPECT_NE(frame.at(247, 136), background);
}

TEST_F(RendererTest, AMirroredObjectDrawsItsSpriteMirrored) {
    AddCamera();
    SpriteRenderer& sprite = AddSprite("sprites/test.atlas.json#figure", 0.f, 0.f);
    sprite.flipX = true;
    // Kept as a copy to compare with the later frame.
    const Image flipped = Draw();
    sprite.flipX = false;
    // Turned round by its parent, as characters turn.
    GameObject& parent = engine.CreateObject("Parent");
    // Attached while the parent still has unit scale at the origin, so the negative scale set next
    // mirrors the sprite in place.
    sprite.gameObject().SetParent(&parent);
    parent.transform().set_localScale({-1.f, 1.f, 1.f});
    EXPECT_TRUE(testing_support::SamePixels(flipped, Draw()));
    // Two flips against two negative scales should give the plain sprite, which is drawn
    // afterwards with both removed.
    sprite.flipX = true;
    sprite.flipY = true;
    parent.transform().set_localScale({-1.f, -1.f, 1.f});
    const Image twiceTurned = Draw();
    sprite.flipX = sprite.flipY = false;
    parent.transform().set_localScale({1.f, 1.f, 1.f});
    EXPECT_TRUE(testing_support::SamePixels(Draw(), twiceTurned)) << "a flip and a negative scale cancel";
}

TEST(GoldenImageTest, AChangedPixelIsReportedWithItsCoordinatesAndBothColours) {
    Image expected(4, 3, PackRgba(10, 20, 30));
    Image actual = expected;
    actual.set(2, 1, PackRgba(255, 0, 128));
    // A second changed pixel on a later row: the message must still name (2, 1) but count both.
    actual.set(3, 2, PackRgba(255, 0, 128));
    const ::testing::AssertionResult result = testing_support::SamePixels(expected, actual);
    EXPECT_FALSE(result);
    EXPECT_STREQ(result.message(), "pixel (2, 1) is #ff0080ff, expected #0a141eff (2 pixels differ)");
    // 3x4 and 4x3 both hold 12 pixels, so the sides have to be compared, not the pixel count.
    EXPECT_FALSE(testing_support::SamePixels(expected, Image(3, 4)));
}

}  // namespace
}  // namespace engine
