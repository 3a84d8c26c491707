/*
 * Drives a Slider by SetValue, by pointer events, by input frames and by navigation, and checks
 * its value, its fill and the calls it makes. The UI fixture supplies the canvas, the event system
 * and a counter that lists the values it receives, so the list shows both what was passed on and
 * when no call was made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../engine/ui/UIFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/framework/ui/Slider.h"

namespace framework {
namespace {

// A 200-pixel slider from x = 140 to 340 with a fill, whose changes are taken by the counter.
class SliderTest : public ::testing::Test, public testing_support::UIFixture {
protected:
    // The slider is added to an inactive object, so its fill, binding and starting value are in
    // place before it wakes. The binding has no arguments of its own; the counter still receives
    // the new value, which the slider passes along.
    SliderTest() {
        engine::GameObject& object = AddElement("Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {-100.f, -4.f}, {100.f, 4.f});
        object.SetActive(false);
        engine::RectTransform& fillRect = *AddElement("Fill", {0, 0}, {1, 1}, {}, {}, &object).GetComponent<engine::RectTransform>();
        // Points into the fill's rectangle, so fill->x follows the right edge as a share of the
        // slider's width.
        fill = &fillRect.anchorMax;
        slider = &object.AddComponent<Slider>();
        slider->fillRect = &fillRect;
        slider->OnValueChanged.calls.push_back({counterObject, "CallCounter", "Take", nlohmann::json::array()});
        slider->value = 0.5f;
        object.SetActive(true);
    }

    Slider* slider = nullptr;
    engine::Vector2* fill = nullptr;
};

TEST_F(SliderTest, SettingTheValueClampsItMovesTheFillAndPassesTheValueToTheBinding) {
    EXPECT_FLOAT_EQ(fill->x, 0.5f) << "placed when it wakes, with no call";
    EXPECT_TRUE(counter.values.empty());
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(7.f);
    // Three calls to SetValue give two entries: the second 0.25 changes nothing, and 7 is clamped
    // to 1.
    EXPECT_EQ(counter.values, (std::vector<float>{0.25f, 1.f})) << "an unchanged value makes no call";
    EXPECT_FLOAT_EQ(fill->x, 1.f);
}

TEST_F(SliderTest, AValueThatIsNotANumberIsRefusedAndLogged) {
    engine::LogCapture log;
    // Clamping by comparison does not catch NaN, as comparisons with it are false, so it needs a
    // refusal of its own that keeps the old value.
    slider->SetValue(NAN);
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_TRUE(counter.values.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Canvas/Volume"), std::string::npos) << errors[0];
}

TEST_F(SliderTest, APointerSetsTheValueWhereItPressesAndDrags) {
    // The value is the pointer's share of the width: (190 - 140) / 200 = 0.25.
    events.PointerDown({190.f, 135.f});
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    events.PointerMove({400.f, 135.f});
    EXPECT_FLOAT_EQ(slider->value, 1.f) << "dragging past the end stops at the maximum";
    events.PointerUp({400.f, 135.f});
    // x = 140 is the left end, so a drag still in progress would bring the value to 0.
    events.PointerMove({140.f, 135.f});
    EXPECT_FLOAT_EQ(slider->value, 1.f) << "after the release moves do nothing";
}

TEST_F(SliderTest, AFingerOfTheFramesInputDragsTheValue) {
    // Input is static and outlives a test, so it is reset before and after to keep frames from
    // leaking between tests.
    engine::Input::Reset();
    for (const float x : {190.f, 290.f, 340.f}) {
        engine::InputFrame input;
        input.pointer = engine::Vector2{x, 135.f};
        engine::Input::SetFrame(input);
        engine.Tick(1.f / 60.f);
        engine::Input::EndFrame();
    }
    // A frame without a pointer lifts the finger, and this must add no further value to the list.
    engine::Input::SetFrame({});
    engine.Tick(1.f / 60.f);
    engine::Input::Reset();
    EXPECT_EQ(counter.values, (std::vector<float>{0.25f, 0.75f, 1.f}));
}

TEST_F(SliderTest, NavigatingLeftAndRightStepsTheValueAndUpAndDownLeaveIt) {
    AddButton("Back", 0.f, 40.f);
    slider->Select();
    events.Navigate(engine::MoveDirection::Right);
    events.Navigate(engine::MoveDirection::Left);
    events.Navigate(engine::MoveDirection::Left);
    // One step is 0.1, so the values are 0.6, 0.5 and 0.4. The last is compared with a tolerance
    // because the steps add up rounding.
    ASSERT_EQ(counter.values.size(), 3u);
    EXPECT_NEAR(counter.values[2], 0.4f, 1e-6f);
    EXPECT_EQ(Selected(), "Volume");
    events.Navigate(engine::MoveDirection::Down);
    EXPECT_EQ(Selected(), "Back");
}

}  // namespace
}  // namespace framework
