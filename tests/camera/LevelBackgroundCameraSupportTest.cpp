/*
 * Checks that a backdrop takes its x and y from a camera controller and keeps its own depth. Each
 * test loads the controllers it wants, runs frames and reads the backdrop's position and the log,
 * which names the controller found or reports that there is none.
 */
#include <gtest/gtest.h>

#include <string>

#include "camera/LevelBackgroundCameraSupport.h"
#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"

namespace brontovex {
namespace {

// A backdrop at depth 5 behind whatever camera controllers a test asks for, each placed at its
// own spot; the backdrop comes last, so it reads the camera after the camera has moved.
class LevelBackgroundCameraSupportTest : public ArenaFixture {
protected:
    // The comma is added only when there are cameras, so an empty string still leaves a valid
    // object list. One frame has run by the time this returns.
    void LoadWith(const std::string& cameras, const std::string& backdropFields = "{}") {
        Load(cameras + (cameras.empty() ? "" : ",") + R"(
             { "id": "backdrop", "name": "Backdrop", "position": [1, 1, 5], "components": [
                 { "type": "LevelBackgroundCameraSupport", "fields": )" +
             backdropFields + " } ] }");
        Frames(1);
    }
    engine::Vector3 Backdrop() { return Object("backdrop").transform().position(); }

    static constexpr const char* kPlain =
        R"({ "id": "plain", "name": "PlainCamera", "position": [10, 2, -10], "components": [ { "type": "CameraController" } ] })";
    static constexpr const char* kRig =
        R"({ "id": "rigView", "name": "RigView", "position": [30, 4, -10], "components": [ { "type": "RigCameraController" } ] })";

    // A member, so it is already capturing when a test loads its level and the backdrop logs what
    // it found.
    engine::LogCapture log;
};

TEST_F(LevelBackgroundCameraSupportTest, FollowsTheRigControllerWhenBothExistKeepingItsOwnDepth) {
    // The plain controller comes first in the level, so choosing the rig can't be a result of
    // order.
    LoadWith(std::string(kPlain) + "," + kRig);
    EXPECT_EQ(Backdrop(), (engine::Vector3{30.f, 4.f, 5.f}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Backdrop camera controller transform: RigView"));
    // The depth of 40 must not reach the backdrop, which stays at 5 while x and y follow.
    Object("rigView").transform().set_position({-7.f, 3.f, 40.f});
    Frames(1);
    EXPECT_EQ(Backdrop(), (engine::Vector3{-7.f, 3.f, 5.f}));
}

TEST_F(LevelBackgroundCameraSupportTest, FollowsAPlainControllerWhenThereIsNoRig) {
    LoadWith(kPlain);
    EXPECT_EQ(Backdrop(), (engine::Vector3{10.f, 2.f, 5.f}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Backdrop camera controller transform: PlainCamera"));
}

TEST_F(LevelBackgroundCameraSupportTest, SwitchedOffItStaysButStillFindsAndNamesTheCamera) {
    LoadWith(kRig, R"({ "FollowCamera": false })");
    Frames(2);
    // Still at its starting place after three frames, although the camera stands at (30, 4).
    EXPECT_EQ(Backdrop(), (engine::Vector3{1.f, 1.f, 5.f}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Backdrop camera controller transform: RigView"));
}

TEST_F(LevelBackgroundCameraSupportTest, WithoutAnyCameraControllerItReportsAndNeverMoves) {
    LoadWith("");
    // More frames after the failed search, to show that the missing controller does no harm later
    // either.
    Frames(2);
    EXPECT_EQ(Backdrop(), (engine::Vector3{1.f, 1.f, 5.f}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Backdrop cannot initialize level background, no camera controller found. Investigate."));
}

}  // namespace
}  // namespace brontovex
