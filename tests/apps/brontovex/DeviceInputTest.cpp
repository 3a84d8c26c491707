/*
 * Checks that DeviceInput turns key, button and finger events, which may come at any moment, into
 * a state that is taken once per frame. Whatever is down appears in every Take until it is
 * released, and something pressed and released between two calls appears in exactly one. The first
 * test carries that state on through the bindings into engine::Input, the second looks at the raw
 * result of Take.
 */
#include <gtest/gtest.h>

#include "DeviceInput.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputBindings.h"

namespace brontovex {
namespace {

// Runs one frame of the window's input path: the devices' state through the default bindings
// into the engine's input, and whether the action went down in that frame.
bool FrameSeesPress(DeviceInput& devices, const engine::InputBindings& bindings, engine::InputAction action) {
    // Take uses up the pending taps, so it is called once per frame. The query has to come between
    // SetFrame and EndFrame, while the frame's input is current.
    engine::Input::SetFrame(bindings.Evaluate(devices.Take()));
    const bool down = engine::Input::GetButtonDown(action);
    engine::Input::EndFrame();
    return down;
}

TEST(DeviceInputTest, APressAndReleaseBetweenTwoFramesCountsOnceAsPressed) {
    const engine::InputBindings bindings = engine::InputBindings::Defaults();
    // Each tap holds both the press and the release, with no frame between them. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*tap)(DeviceInput&);
        engine::InputAction action;
    } cases[] = {
        {"key", [](DeviceInput& d) { d.KeyDown("Space"), d.KeyUp("Space"); }, engine::InputAction::Jump},
        {"gamepad button", [](DeviceInput& d) { d.ButtonDown("start"), d.ButtonUp("start"); }, engine::InputAction::Pause},
        {"finger on the jump control",
         [](DeviceInput& d) {
             d.PointerDown(7, {420.f, 210.f}), d.PointerUp(7);
         },
         engine::InputAction::Jump},
    };
    for (const auto& c : cases) {
        // The engine's input is static, so without this a button left from one case could hide the
        // first press of the next.
        engine::Input::Reset();
        DeviceInput devices;
        int presses = 0;
        for (int tap = 0; tap < 8; ++tap) {
            // Two frames follow each tap: the first must see the press, the second must not. The
            // second also shows the action as up, so that the next tap counts as a new press. That
            // makes 8 presses in 16 frames.
            c.tap(devices);
            presses += FrameSeesPress(devices, bindings, c.action);
            presses += FrameSeesPress(devices, bindings, c.action);
        }
        EXPECT_EQ(presses, 8) << c.what << ": eight taps, each within one frame, are eight presses";
        EXPECT_FALSE(engine::Input::GetButton(c.action)) << c.what << ": a tap is held for one frame only";
    }
}

TEST(DeviceInputTest, HeldKeysAndFingersStayUntilReleasedAndAFingerIsWhereItMovedTo) {
    DeviceInput devices;
    devices.KeyDown("Left");
    devices.PointerDown(1, {10.f, 10.f});
    devices.PointerDown(2, {100.f, 100.f});
    // Finger 1 is already down, so this moves it instead of adding a third pointer. It also keeps
    // its place ahead of finger 2 in the result.
    devices.PointerDown(1, {20.f, 30.f});
    engine::RawInput first = devices.Take();
    EXPECT_EQ(first.keys, (std::set<std::string>{"Left"}));
    EXPECT_EQ(first.pointers, (std::vector<engine::Vector2>{{20.f, 30.f}, {100.f, 100.f}}));
    devices.PointerUp(1);
    const engine::RawInput second = devices.Take();
    EXPECT_EQ(second.keys, (std::set<std::string>{"Left"}));
    EXPECT_EQ(second.pointers, (std::vector<engine::Vector2>{{100.f, 100.f}}));
    devices.KeyUp("Left");
    // Finger 1 was lifted above, so this has only finger 2 left to let go.
    devices.ReleasePointers();
    const engine::RawInput third = devices.Take();
    EXPECT_TRUE(third.keys.empty());
    EXPECT_TRUE(third.pointers.empty());
}

}  // namespace
}  // namespace brontovex
