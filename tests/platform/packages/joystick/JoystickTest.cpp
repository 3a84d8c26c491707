/*
 * Drives an on-screen stick with simulated pointer events and checks the path from the pointer to
 * the knob's offset, the stick's value and the movement the input manager reports. The fixture
 * builds the stick on an inactive object, sets its fields and then activates it. Axis values are
 * state shared between tests, so the fixture resets them first.
 */
#include <gtest/gtest.h>

#include "../../engine/ui/UIFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/framework/managers/InputManager.h"
#include "platform/packages/joystick/Joystick.h"

namespace joystick {
namespace {

// A 60-pixel stick centred at (60, 210) with a 16-pixel knob, a range of 20 pixels and a dead
// zone of a quarter of it, feeding the input manager.
class JoystickTest : public ::testing::Test, public testing_support::UIFixture {
protected:
    JoystickTest() {
        engine::Input::Reset();
        engine::GameObject& base = AddElement("Stick", {0, 1}, {0, 1}, {30, -90}, {90, -30});
        // The fields are set while the object is inactive, because activation is where unusable
        // values get replaced, as the last test shows.
        base.SetActive(false);
        knob = AddElement("Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {-8, -8}, {8, 8}, &base).GetComponent<engine::RectTransform>();
        stick = &base.AddComponent<Joystick>();
        stick->Knob = knob;
        stick->MaxRange = 20.f;
        stick->DeadZone = 0.25f;
        base.SetActive(true);
    }

    // Member initialisers run before the constructor body, so the manager exists before the stick
    // is activated and the null pointers below do not overwrite what the body assigns.
    framework::InputManager& input = engine.CreateObject("Input").AddComponent<framework::InputManager>();
    engine::RectTransform* knob = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DraggingMovesTheKnobWithinItsRangeAndGivesTheHerosMovement) {
    struct Case {
        engine::Vector2 at;
        engine::Vector2 value;
        engine::Vector2 knobOffset;
    };
    // A value is the offset from the centre over the range: 10 / 20 gives 0.5. The offset (3, 1)
    // is about 3.2 long, 0.16 of the range and so under the dead zone of 0.25. Pointer y grows
    // downwards, hence the flipped sign in the second case.
    const Case cases[] = {
        {{70.f, 210.f}, {0.5f, 0.f}, {10.f, 0.f}},  // halfway right
        {{60.f, 170.f}, {0.f, 1.f}, {0.f, -20.f}},  // past the range upwards: held at the edge, up is positive
        {{63.f, 211.f}, {0.f, 0.f}, {3.f, 1.f}},    // inside the dead zone: the knob moves, the hero does not
        {{40.f, 210.f}, {-1.f, 0.f}, {-20.f, 0.f}},
    };
    events.PointerDown({60.f, 210.f});
    for (const Case& c : cases) {
        events.PointerMove(c.at);
        EXPECT_FLOAT_EQ(stick->Value().x, c.value.x) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(stick->Value().y, c.value.y) << c.at.x << "," << c.at.y;
        EXPECT_EQ(knob->offsetMin, (engine::Vector2{-8.f, -8.f} + c.knobOffset));
        EXPECT_FLOAT_EQ(input.PrimaryMovement().x, c.value.x);
    }
    events.PointerUp({40.f, 210.f});
    EXPECT_EQ(stick->Value(), (engine::Vector2{}));
    EXPECT_EQ(knob->offsetMin, (engine::Vector2{-8.f, -8.f}));
    EXPECT_EQ(input.PrimaryMovement(), (engine::Vector2{}));
}

TEST_F(JoystickTest, TheKeyboardAddsToTheStickAndNavigationPassesItBy) {
    AddButton("Jump", 100.f, 60.f);
    events.PointerDown({70.f, 210.f});
    engine::Input::SetAxis(engine::InputAxis::MoveX, 0.75f);
    // The stick gives (70 - 60) / 20 = 0.5 and the axis 0.75, so the sum of 1.25 is cut to 1.
    EXPECT_FLOAT_EQ(input.PrimaryMovement().x, 1.f) << "added up and clamped";
    events.SetSelectedGameObject(nullptr);
    events.Navigate(engine::MoveDirection::Left);
    EXPECT_EQ(Selected(), "Jump");
    engine::Input::Reset();
}

TEST_F(JoystickTest, AnUnusableRangeIsLoggedAndReplaced) {
    // The capture has to start before the component is activated, or it would miss the errors.
    engine::LogCapture log;
    engine::GameObject& other = AddElement("Broken", {0, 0}, {0, 0}, {0, 0}, {10, 10});
    other.SetActive(false);
    Joystick& broken = other.AddComponent<Joystick>();
    // NaN makes every ordered comparison false, so a plain test for "too small" would let it
    // through.
    broken.MaxRange = NAN;
    broken.DeadZone = 2.f;
    other.SetActive(true);
    EXPECT_EQ(broken.MaxRange, 24.f);
    EXPECT_EQ(broken.DeadZone, 0.15f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace joystick
