/*
 * Draws one options screen at two sizes and compares each frame with a stored image. The
 * constructor builds the scene through the UIFixture helpers, and Draw renders it without ticking
 * the engine, so the picture shows the state the setup calls leave behind. Layout is worked out
 * for the frame's size, which lets the same objects serve both tests.
 */
#include <gtest/gtest.h>

#include "../rendering/GoldenImage.h"
#include "UIFixture.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/framework/ui/Slider.h"

namespace engine {
namespace {

// An options screen over the world: a dimmed backdrop, a panel with a title, a volume slider,
// a selected button, a disabled one, and a faded group; drawn on the 16:9 screen and on 4:3.
class UIGoldenTest : public ::testing::Test, public testing_support::UIFixture {
protected:
    UIGoldenTest() {
        engine.CreateObject("Camera").AddComponent<Camera>();
        AddElement("Backdrop", {0, 0}, {1, 1}, {}, {}).AddComponent<UIImage>().color = {0.f, 0.f, 0.f, 0.5f};
        // Anchors alone size the panel: 288x189 pixels on 480x270, and 216x189 on 360x270. The
        // buttons inside keep their 60x16 pixels on both.
        GameObject& panel = AddElement("Panel", {0.2f, 0.15f}, {0.8f, 0.85f}, {}, {});
        panel.AddComponent<UIImage>().color = {0.15f, 0.2f, 0.35f, 1.f};
        UIText& title = AddElement("Title", {0, 0}, {1, 0}, {0, 6}, {0, 26}, &panel).AddComponent<UIText>();
        title.text = "OPTIONS";
        title.scale = 2;

        GameObject& track = AddElement("Music", {0.1f, 0.f}, {0.9f, 0.f}, {0, 44}, {0, 52}, &panel);
        // The track stays inactive until the slider has its fill rectangle and value, so that
        // activation finds both in place.
        track.SetActive(false);
        track.AddComponent<UIImage>().color = {0.05f, 0.05f, 0.1f, 1.f};
        GameObject& fill = AddElement("Fill", {0, 0}, {1, 1}, {}, {}, &track);
        fill.AddComponent<UIImage>().color = {0.3f, 0.8f, 0.4f, 1.f};
        auto& slider = track.AddComponent<framework::Slider>();
        slider.fillRect = fill.GetComponent<RectTransform>();
        slider.value = 0.7f;
        track.SetActive(true);
        UIText& label = AddElement("Label", {0.1f, 0.f}, {0.9f, 0.f}, {0, 32}, {0, 42}, &panel).AddComponent<UIText>();
        label.text = "MUSIC";
        label.alignment = TextAlignment::Left;

        // Select and DisableButton put the two buttons in different states, so one image covers
        // both looks.
        AddButton("Back", 0.f, 20.f, &panel).Select();
        AddButton("Reset", 0.f, 44.f, &panel).DisableButton();
        // Anchored to the panel's bottom edge, this strip reaches from 14 to 4 pixels above it.
        GameObject& faded = AddElement("Hint", {0, 1}, {1, 1}, {0, -14}, {0, -4}, &panel);
        faded.AddComponent<CanvasGroup>().alpha = 0.5f;
        faded.AddComponent<UIText>().text = "ESC CLOSES";
    }

    Image Draw(int width, int height) {
        Image frame(width, height);
        renderer.Render(engine, frame);
        return frame;
    }

    // Initialized before the constructor body and destroyed before the engine, which belongs to a
    // base class.
    Renderer renderer{std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "rendering"};
};

TEST_F(UIGoldenTest, AnOptionsScreenOnTheWideScreen) { EXPECT_TRUE(testing_support::MatchesGolden(Draw(480, 270), "ui_options")); }

TEST_F(UIGoldenTest, TheSameScreenLaysOutOnANarrowerScreen) {
    EXPECT_TRUE(testing_support::MatchesGolden(Draw(360, 270), "ui_options_4x3"));
}

}  // namespace
}  // namespace engine
