/*
 * Drives DesignerTools the way a window would: step the session, hand over key names, then compare
 * the frame the tools show with the one the game drew. The fixture plays a private copy of the
 * demo scene, so a test can damage the file and ask for a reload. Data path, debug drawing and
 * saving state are static and outlive a test, so TearDown puts them back after the session is
 * gone.
 */
#include "DesignerTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PlaySession.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/framework/save/SavingState.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The demo scene copied into a folder of its own, so that it can be broken; played with the data
// folder in another.
class DesignerToolsTest : public ::testing::Test {
protected:
    // The data path is set before the session is built, so the session starts with the temporary
    // folder in force. The scene is read and written as raw text, and demo_ keeps it for tests
    // that need to alter it.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(data_.path());
        std::ifstream in(engine::Application::assetsRoot() / "scenes" / "demo.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        demo_ = text.str();
        scene_ = level_.Write("demo.json", demo_);
        session_ = std::make_unique<PlaySession>(1, scene_);
    }
    // The session goes first, while the data folder it was started with is still the current one.
    void TearDown() override {
        session_.reset();
        engine::DebugDraw::SetEnabled(false);
        engine::Application::ClearPersistentDataPathOverride();
        framework::SavingState::Reset();
    }

    // Order matters here: out_ is handed to tools_ by its initializer, so it has to be declared,
    // and thus constructed, before it.
    testing_support::TempFolder level_;
    testing_support::TempFolder data_;
    std::string demo_;
    std::filesystem::path scene_;
    std::unique_ptr<PlaySession> session_;
    std::ostringstream out_;
    DesignerTools tools_{true, engine::Application::assetsRoot(), out_};
};

TEST_F(DesignerToolsTest, AFailedReloadPutsItsErrorAcrossTheTopOfTheFrameAndLeavesTheRestAsTheGameDrewIt) {
    tools_.Step(session_, {});
    // A copy, so the comparison below still has the game's own picture after the tools have drawn
    // theirs.
    const engine::Image game = session_->Render();
    std::string broken = demo_;
    // Only the first "size" is changed, and to a name of equal length. The file remains valid
    // JSON, so the reload fails on the unknown field and can name the object and component that
    // hold it.
    broken.replace(broken.find("\"size\""), 6, "\"sise\"");
    level_.Write("demo.json", broken);
    // True says that the key was taken, not that the reload worked; the outcome is read from
    // reload().
    ASSERT_EQ(tools_.HandleKey("F5", session_), true);
    ASSERT_THAT(tools_.reload().error(), HasSubstr("demo.json: Ground: BoxCollider2D.sise"));

    const engine::Image& shown = tools_.Render(*session_);
    // Each differing pixel adds one, so the count equals the width only if the band covers row 2
    // from edge to edge. Rows 3 to 39 are not compared, which leaves the height of the message
    // some freedom.
    int changedAtTop = 0;
    for (int x = 0; x < shown.width(); ++x) changedAtTop += shown.at(x, 2) != game.at(x, 2);
    EXPECT_EQ(changedAtTop, shown.width());
    for (int y = 40; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(shown.at(x, y), game.at(x, y)) << x << "," << y;
}

TEST_F(DesignerToolsTest, ARunThatCannotSaveSaysSoAtTheFootOfTheFrameAndLeavesTheRestAsTheGameDrewIt) {
    // Write gives back the path of an ordinary file, which cannot serve as a folder. The session
    // from SetUp began with a good folder, so a new one is needed to meet the bad path.
    engine::Application::SetPersistentDataPath(level_.Write("not-a-folder", "a file where the data folder should be"));
    session_.reset();  // one engine at a time
    session_ = std::make_unique<PlaySession>(1, scene_);
    ASSERT_EQ(framework::SavingState::PlayerNotice(), "Progress will not be saved: the data folder is not a folder");
    tools_.Step(session_, {});
    const engine::Image game = session_->Render();
    const engine::Image& shown = tools_.Render(*session_);
    auto changedInRow = [&](int y) {
        int changed = 0;
        for (int x = 0; x < shown.width(); ++x) changed += shown.at(x, y) != game.at(x, y);
        return changed;
    };
    // The last row must differ in every pixel, while the middle and top rows must not differ at
    // all.
    EXPECT_EQ(changedInRow(shown.height() - 1), shown.width());
    EXPECT_EQ(changedInRow(shown.height() / 2), 0);
    EXPECT_EQ(changedInRow(0), 0);
}

TEST_F(DesignerToolsTest, ToolKeysAreTakenAndEveryOtherKeyIsLeftToTheGame) {
    tools_.Step(session_, {});
    (void)tools_.Render(*session_);
    EXPECT_TRUE(tools_.HandleKey("F3", session_));
    EXPECT_TRUE(engine::DebugDraw::Enabled());
    // No step or render lies between the key and this check, so the shapes have to be there by the
    // time F3 has been handled.
    EXPECT_FALSE(engine::DebugDraw::Shapes().empty());
    EXPECT_TRUE(tools_.HandleKey("F3", session_));
    EXPECT_FALSE(engine::DebugDraw::Enabled());

    EXPECT_TRUE(tools_.HandleKey("F9", session_));
    // Frame 1, because the session was stepped once before the keys were pressed.
    EXPECT_THAT(out_.str(), StartsWith(R"({"frame":1,"tree":{"scene":"Demo","objects":[{"name":"Main Camera")"));
    EXPECT_TRUE(tools_.HandleKey("F12", session_));
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "screenshots" / "screenshot-0001.png"));

    for (const char* key : {"Left", "Space", "F1", "Escape"}) EXPECT_FALSE(tools_.HandleKey(key, session_)) << key;
}

}  // namespace
}  // namespace brontovex
