/*
 * Checks how ReadDeviceEventText turns lines of text into one frame's RawInput. The DeviceInput
 * passed along holds what is still down, so successive calls on the same object act as successive
 * frames. Keys and fingers persist between reads and quick taps last for one, while gamepad lines
 * count only for the read they arrive in.
 */
#include <gtest/gtest.h>

#include "DeviceEventText.h"

namespace brontovex {
namespace {

TEST(DeviceEventTextTest, EventsKeepTheirOrderAndQuickTapsLastOneRead) {
    DeviceInput devices;
    engine::RawInput first =
        ReadDeviceEventText("key down Space\nkey up Space\nkey down Left\npointer down 3 10 20\npointer down 3 30 40", devices);
    // Space went down and up within this text and is still reported, so a tap shorter than a frame
    // is not lost.
    EXPECT_EQ(first.keys, (std::set<std::string>{"Left", "Space"}));
    EXPECT_EQ(first.pointers, (std::vector<engine::Vector2>{{30.f, 40.f}})) << "a finger already down moves";

    engine::RawInput second = ReadDeviceEventText("pointer up 3", devices);
    EXPECT_EQ(second.keys, (std::set<std::string>{"Left"})) << "the tap was read once; the held key stays";
    EXPECT_TRUE(second.pointers.empty());

    engine::RawInput third = ReadDeviceEventText("pointer down 5 1 2\npointer up 5\nkey up Left", devices);
    EXPECT_EQ(third.pointers, (std::vector<engine::Vector2>{{1.f, 2.f}})) << "a touch quicker than a frame still counts";
    EXPECT_TRUE(third.keys.empty());
    // An empty text is still a read: it uses up the tap that the previous read reported.
    EXPECT_TRUE(ReadDeviceEventText("", devices).pointers.empty());
}

TEST(DeviceEventTextTest, ReleaseLetsEverythingGoWithoutTaps) {
    DeviceInput devices;
    ReadDeviceEventText("key down A\npointer down 1 5 5", devices);
    // B and finger 2 are new in this very text. Had they been let go by "key up" and "pointer up",
    // they would still count once as taps; "release" drops them altogether.
    const engine::RawInput after = ReadDeviceEventText("key down B\npointer down 2 6 6\nrelease", devices);
    EXPECT_TRUE(after.keys.empty());
    EXPECT_TRUE(after.pointers.empty());
}

TEST(DeviceEventTextTest, GamepadLinesAreThisReadsStateOnly) {
    DeviceInput devices;
    const engine::RawInput pads = ReadDeviceEventText("button a\naxis leftx 0.5\naxis leftx 0.25", devices);
    EXPECT_EQ(pads.buttons, (std::set<std::string>{"a"}));
    // Values for the same axis add up within one read: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(pads.axes.at("leftx"), 0.75f);
    EXPECT_TRUE(ReadDeviceEventText("", devices).buttons.empty()) << "a gamepad is polled, its buttons are not latched";
}

TEST(DeviceEventTextTest, MalformedLinesAreLeftOut) {
    for (const char* line :
         {"pointer down x 1 2", "pointer down 1 nan 2", "pointer down 1 2", "pointer down 1 2 3 4", "pointer up 1 extra",
          "pointer sideways 1", "key sideways A", "key down", "axis leftx inf", "axis leftx", "button", "bogus", "release now"}) {
        // New for each line, so that a line wrongly accepted cannot show up under the next one.
        DeviceInput devices;
        const engine::RawInput raw = ReadDeviceEventText(line, devices);
        EXPECT_TRUE(raw.keys.empty() && raw.buttons.empty() && raw.axes.empty() && raw.pointers.empty()) << line;
    }
}

}  // namespace
}  // namespace brontovex
