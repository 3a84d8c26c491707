/*
 * Checks how raw input becomes actions and axes, and how a JSON file changes that mapping.
 * Evaluate takes four lists in a fixed order (held keys, held gamepad buttons, gamepad axis
 * values, pointer positions) and returns one InputFrame with the resulting state. Bindings come
 * from Defaults or from Load, which lays a file over the defaults and throws InputBindingsError
 * for an entry it can't accept. On-screen controls turn pointers inside their rectangles into the
 * same actions and axes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/engine/input/InputBindings.h"
#include "platform/engine/input/InputBindingsError.h"
#include "platform/engine/input/OnScreenControl.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(InputBindingsTest, DefaultsDriveActionsAndAxesFromKeysAndGamepad) {
    const InputBindings bindings = InputBindings::Defaults();
    const InputFrame keys = bindings.Evaluate({{"Left", "Space", "Left Shift"}, {}, {}, {}});
    EXPECT_EQ(keys.Axis(InputAxis::MoveX), -1.f);
    EXPECT_TRUE(keys.IsHeld(InputAction::Jump));
    EXPECT_TRUE(keys.IsHeld(InputAction::Run));
    EXPECT_EQ(bindings.Evaluate({{"Left", "D"}, {}, {}, {}}).Axis(InputAxis::MoveX), 0.f) << "opposite keys cancel";
    // The 0.5 comes through unchanged, so values outside the dead zone aren't rescaled, while the
    // 0.2 reads as exactly 0.
    const InputFrame pad = bindings.Evaluate({{}, {"a"}, {{"leftx", 0.5f}, {"lefty", 0.2f}}, {}});
    EXPECT_EQ(pad.Axis(InputAxis::MoveX), 0.5f);
    EXPECT_EQ(pad.Axis(InputAxis::MoveY), 0.f) << "inside the dead zone";
    EXPECT_TRUE(pad.IsHeld(InputAction::Submit));
    // Key and stick each give 1; their sum of 2 is cut back to 1.
    EXPECT_EQ(bindings.Evaluate({{"Right"}, {}, {{"leftx", 1.f}}, {}}).Axis(InputAxis::MoveX), 1.f) << "sums clamp";
}

TEST(InputBindingsTest, AFileReplacesWhatItNamesAndKeepsTheRest) {
    const testing_support::TempFolder folder;
    // An entry replaces the whole target list of its key, so the empty list leaves Space without
    // any effect. Left isn't named and keeps its default.
    const InputBindings bindings = InputBindings::Load(
        folder.Write("bindings.json", R"({ "keyboard": { "J": ["jump"], "Space": [] }, "gamepad": { "lefty": ["moveY"] } })"));
    EXPECT_TRUE(bindings.Evaluate({{"J"}, {}, {}, {}}).IsHeld(InputAction::Jump));
    EXPECT_FALSE(bindings.Evaluate({{"Space"}, {}, {}, {}}).IsHeld(InputAction::Jump));
    EXPECT_EQ(bindings.Evaluate({{"Left"}, {}, {}, {}}).Axis(InputAxis::MoveX), -1.f);
    EXPECT_EQ(bindings.Evaluate({{}, {}, {{"lefty", 0.5f}}, {}}).Axis(InputAxis::MoveY), 0.5f);
}

TEST(InputBindingsTest, PointersPressTheOnScreenControlsTheyAreIn) {
    const InputBindings bindings = InputBindings::Defaults();
    std::map<std::string, OnScreenControl> controls;
    for (const OnScreenControl& c : bindings.onScreenControls()) controls[c.name] = c;
    // Stops the test here if a control is missing, because the lookups with at() below would
    // throw.
    ASSERT_TRUE(controls.contains("left") && controls.contains("right") && controls.contains("jump"));
    // Positions are computed from the controls themselves, so the default layout can change
    // without breaking these checks.
    const auto centre = [&](const char* name) {
        const OnScreenControl& c = controls.at(name);
        return Vector2{c.left + c.width / 2.f, c.top + c.height / 2.f};
    };
    const auto touching = [&](std::vector<Vector2> pointers) { return bindings.Evaluate({{}, {}, {}, std::move(pointers)}); };
    EXPECT_EQ(touching({centre("left")}).Axis(InputAxis::MoveX), -1.f);
    EXPECT_EQ(touching({centre("right"), centre("jump")}).Axis(InputAxis::MoveX), 1.f);
    EXPECT_TRUE(touching({centre("right"), centre("jump")}).IsHeld(InputAction::Jump));
    EXPECT_EQ(touching({centre("left"), centre("right")}).Axis(InputAxis::MoveX), 0.f);
    // A frame with nothing set but the pointer. Comparing whole frames shows that no action or
    // axis reacted.
    InputFrame pointerOnly;
    pointerOnly.pointer = Vector2{240.f, 135.f};
    EXPECT_EQ(touching({{240.f, 135.f}}), pointerOnly) << "the middle of the screen is no control, only the pointer";
    EXPECT_EQ(touching({centre("jump"), {240.f, 135.f}}).pointer, centre("jump")) << "the first finger is the primary pointer";
    EXPECT_FALSE(touching({}).pointer.has_value());
    // Left and top edges are inside the control, right and bottom edges outside.
    const OnScreenControl& jump = controls.at("jump");
    EXPECT_TRUE(touching({{jump.left, jump.top}}).IsHeld(InputAction::Jump));
    // With these half-open edges, a finger on the line between two controls placed side by side
    // belongs to just one of them.
    EXPECT_FALSE(touching({{jump.left + jump.width, jump.top}}).IsHeld(InputAction::Jump));
    EXPECT_FALSE(touching({{jump.left, jump.top + jump.height}}).IsHeld(InputAction::Jump));
}

TEST(InputBindingsTest, AnOnScreenControlCountsOnceHoweverManyFingersAreOnIt) {
    const testing_support::TempFolder folder;
    const InputBindings bindings = InputBindings::Load(
        folder.Write("bindings.json", R"({ "touch": { "left": { "rect": [0, 200, 100, 70], "targets": ["moveX-", "run"] } } })"));
    // Right (+1) with two fingers on the left control (both outside the default one): 0 when it
    // counts once, -1 when per finger.
    const InputFrame frame = bindings.Evaluate({{"Right"}, {}, {}, {{2.f, 205.f}, {50.f, 266.f}}});
    EXPECT_EQ(frame.Axis(InputAxis::MoveX), 0.f);
    // One control can drive several targets, here an axis direction and an action.
    EXPECT_TRUE(frame.IsHeld(InputAction::Run));
}

TEST(InputBindingsTest, ABadFileIsAnErrorNamingTheFileAndTheEntry) {
    const testing_support::TempFolder folder;
    // Each message is compared as a part of the full text, so it may be cut short, as in
    // "touch.fire: rect: expected".
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({ "keyboard": { "Lft": ["jump"] } })", "keyboard.Lft: unknown key 'Lft'"},
        {R"({ "keyboard": { "J": ["fly"] } })", "keyboard.J: 'fly' is not an action"},
        {R"({ "keyboard": { "J": "jump" } })", "keyboard.J: expected a list of targets"},
        {R"({ "gamepad": { "leftx": ["jump"] } })", "gamepad.leftx: 'jump' is not an axis"},
        {R"({ "gamepad": { "z": ["jump"] } })", "gamepad.z: unknown gamepad button or axis 'z'"},
        {R"({ "mouse": {} })", "mouse: unknown section"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 10], "targets": ["jump"] } } })",
         "touch.fire: rect: expected [left, top, width, height]"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 10, "a"], "targets": ["jump"] } } })", "touch.fire: rect: expected"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 1e30, 10], "targets": ["jump"] } } })", "touch.fire: rect: expected"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 0, 10], "targets": ["jump"] } } })",
         "touch.fire: rect: width and height must be above 0"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 10, 10] } } })", "touch.fire: targets: expected a list of targets"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 10, 10], "targets": ["moveX"] } } })", "touch.fire: 'moveX' is not an action"},
        {R"({ "touch": { "fire": { "rect": [0, 0, 10, 10], "targets": [], "colour": 1 } } })", "touch.fire: unknown key 'colour'"},
        {R"({ "touch": { "fire": [0, 0, 10, 10] } })", "touch.fire: expected an object"},
        {R"([])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder.Write("bindings.json", c.json);
        try {
            (void)InputBindings::Load(file);
            // Reached only when loading didn't throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const InputBindingsError& e) {
            // The text begins with the file's path, then names the entry and what is wrong with
            // it.
            EXPECT_THAT(e.what(), HasSubstr(file.string() + ": " + c.message));
        }
    }
}

}  // namespace
}  // namespace engine
