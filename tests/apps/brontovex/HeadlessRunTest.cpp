/*
 * Plays the start screen headless with one injected finger and tells from the printed frame count
 * whether the quit button took the press. Every case gets a fresh data folder and, once checked,
 * clears the application-wide state that the next run would otherwise inherit.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlayRun.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/input/Input.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

// The start screen's quit button spans x 185..295, y 194..212 in framebuffer pixels.
TEST(HeadlessRunTest, AnInjectedFingerPressesTheButtonItIsOnAndNothingBesideIt) {
    const struct {
        float x, y;
        const char* expected;
    } cases[] = {
        {240.f, 203.f, "played 6 frames headless\n"},   // the quit button, pressed at frame 5
        {240.f, 213.f, "played 60 frames headless\n"},  // just below it
    };
    for (const auto& c : cases) {
        const testing_support::TempFolder data;
        PlayOptions options;
        options.headless = true;
        options.frames = 60;
        options.dataDir = data.path();
        options.scene = std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / ".." / "scenarios" / "screens" / "startscreen.json";
        options.injectedTouches.push_back({c.x, c.y, 5, 6});
        std::ostringstream out, err;
        EXPECT_EQ(RunHeadless(options, out, err), 0) << err.str();
        EXPECT_EQ(out.str(), c.expected) << "a finger at " << c.x << "," << c.y;
        // The quit request belongs to the application, not to the run; left set by the first case,
        // it could end the second before its 60 frames.
        engine::Application::ResetQuit();
        engine::Application::ClearPersistentDataPathOverride();
        engine::Input::Reset();
    }
}

}  // namespace
}  // namespace brontovex
