#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/input/InputBindings.h"
#include "platform/engine/input/InputBindingsError.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(InputBindingsTest, DefaultsDriveActionsAndAxesFromKeysAndGamepad) {
    const InputBindings bindings = InputBindings::Defaults();
    const InputFrame keys = bindings.Evaluate({{"Left", "Space", "Left Shift"}, {}, {}});
    EXPECT_EQ(keys.Axis(InputAxis::MoveX), -1.f);
    EXPECT_TRUE(keys.IsHeld(InputAction::Jump));
    EXPECT_TRUE(keys.IsHeld(InputAction::Run));
    EXPECT_EQ(bindings.Evaluate({{"Left", "D"}, {}, {}}).Axis(InputAxis::MoveX), 0.f) << "opposite keys cancel";
    const InputFrame pad = bindings.Evaluate({{}, {"a"}, {{"leftx", 0.5f}, {"lefty", 0.2f}}});
    EXPECT_EQ(pad.Axis(InputAxis::MoveX), 0.5f);
    EXPECT_EQ(pad.Axis(InputAxis::MoveY), 0.f) << "inside the dead zone";
    EXPECT_TRUE(pad.IsHeld(InputAction::Submit));
    EXPECT_EQ(bindings.Evaluate({{"Right"}, {}, {{"leftx", 1.f}}}).Axis(InputAxis::MoveX), 1.f) << "sums clamp";
}

TEST(InputBindingsTest, AFileReplacesWhatItNamesAndKeepsTheRest) {
    const testing_support::TempFolder folder;
    const InputBindings bindings =
        InputBindings::Load(folder.Write("bindings.json", R"({ "keyboard": { "J": ["jump"], "Space": [] }, "gamepad": { "lefty": ["moveY"] } })"));
    EXPECT_TRUE(bindings.Evaluate({{"J"}, {}, {}}).IsHeld(InputAction::Jump));
    EXPECT_FALSE(bindings.Evaluate({{"Space"}, {}, {}}).IsHeld(InputAction::Jump));
    EXPECT_EQ(bindings.Evaluate({{"Left"}, {}, {}}).Axis(InputAxis::MoveX), -1.f);
    EXPECT_EQ(bindings.Evaluate({{}, {}, {{"lefty", 0.5f}}}).Axis(InputAxis::MoveY), 0.5f);
}

TEST(InputBindingsTest, ABadFileIsAnErrorNamingTheFileAndTheEntry) {
    const testing_support::TempFolder folder;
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
        {R"([])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder.Write("bindings.json", c.json);
        try {
            (void)InputBindings::Load(file);
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const InputBindingsError& e) {
            EXPECT_THAT(e.what(), HasSubstr(file.string() + ": " + c.message));
        }
    }
}

}  // namespace
}  // namespace engine
