/*
 * Tests how a virtual camera moves the engine camera's object after a target: easing, dead zone,
 * look-ahead, level bounds, jumps and bad settings. The fixture keeps the rig inactive so that a
 * test can set it up first. Wake then activates it, and Frames ticks the engine at 60 frames a
 * second. Results are read from the view's transform, not from the rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/RigCameraController.h"
#include "platform/packages/camerarig/VirtualCamera.h"

namespace camerarig {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A rig built in code: the view (an engine Camera of size 5, so 8.89 × 5 half extents) with its
// rig controller, the virtual camera, and a target; optionally a level manager for the bounds.
class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() {
        brontovex::RegisterAllTypes(engine.registry());
        view = &engine.CreateObject("View");
        view->AddComponent<engine::Camera>().orthographicSize = 5.f;
        controller = &view->AddComponent<framework::RigCameraController>();
        engine::GameObject& rig = engine.CreateObject("Rig");
        // Inactive while it is being configured, so the camera wakes with the test's settings and
        // not with its defaults.
        rig.SetActive(false);
        camera = &rig.AddComponent<VirtualCamera>();
        // Off by default here because there is no level; Bound turns it on.
        camera->ConfineToLevelBounds = false;
        target = &engine.CreateObject("Target");
        camera->Follow = target;
    }

    void Wake() { camera->gameObject().SetActive(true); }
    void Bound(framework::Bounds bounds) {
        engine::GameObject& level = engine.CreateObject("Level");
        // The same order as for the rig: the bounds are set before the level manager wakes.
        level.SetActive(false);
        level.AddComponent<framework::LevelManager>().LevelBounds = bounds;
        level.SetActive(true);
        camera->ConfineToLevelBounds = true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kFrame);
    }
    void MoveTarget(float x, float y) { target->transform().set_position({x, y, 0.f}); }
    engine::Vector3 View() const { return view->transform().position(); }

    // The engine creates the objects and components that the raw pointers below refer to; the
    // fixture does not delete them.
    engine::Engine engine;
    engine::GameObject* view = nullptr;
    framework::RigCameraController* controller = nullptr;
    VirtualCamera* camera = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(VirtualCameraTest, StartsOnItsTargetThenEasesTowardsItWithoutOvershoot) {
    MoveTarget(4.f, 2.f);
    view->transform().set_position({0.f, 0.f, -10.f});
    Wake();
    Frames(1);
    EXPECT_EQ(View(), (engine::Vector3{4.f, 2.f, -10.f})) << "the first frame puts the view on the target, z kept";

    // Changed while the camera is running, so the values are read each frame. Without a dead zone
    // or look-ahead, the view's goal is exactly the target.
    camera->DeadZone = {0.f, 0.f};
    camera->LookAheadTime = 0.f;
    MoveTarget(14.f, 2.f);
    float previous = View().x;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // The tolerance allows for rounding once the steps become tiny. The next check has none,
        // so the view may reach the target but not pass it.
        EXPECT_GT(View().x, previous - 1e-6f);
        EXPECT_LE(View().x, 14.f);
        previous = View().x;
    }
    // Damping 0.3 s: after 2 s the remaining way is e^(-2/0.3) of 10 units.
    EXPECT_NEAR(View().x, 14.f, 0.02f);
}

TEST_F(VirtualCameraTest, ATargetInsideTheDeadZoneLeavesTheViewWhereItIsAndLeavingItMovesTheViewOnlyToItsEdge) {
    camera->Damping = {0.f, 0.f};
    camera->LookAheadTime = 0.f;
    // These are full sizes centred on the view, so the target may stray 1 unit sideways and 2
    // units up or down.
    camera->DeadZone = {2.f, 4.f};
    Wake();
    Frames(1);
    MoveTarget(0.9f, -1.9f);
    Frames(3);
    EXPECT_EQ(View().x, 0.f);
    EXPECT_EQ(View().y, 0.f);
    // The view moves only as far as needed to bring the target back to the zone's edge: 3 - 1 = 2
    // and 5 - 2 = 3.
    MoveTarget(3.f, 5.f);
    Frames(1);
    EXPECT_FLOAT_EQ(View().x, 2.f);
    EXPECT_FLOAT_EQ(View().y, 3.f);
}

TEST_F(VirtualCameraTest, LooksAheadInTheDirectionOfTravelUpToItsMaximum) {
    camera->Damping = {0.f, 0.f};
    camera->DeadZone = {0.f, 0.f};
    camera->LookAheadTime = 0.5f;
    camera->LookAheadMaximum = 3.f;
    Wake();
    Frames(1);
    struct Case {
        float speed;
        float ahead;
    };
    // The lead is speed times 0.5 s, limited to 3 units either way: 2 gives 1 and -4 gives -2,
    // while 30 would give 15 and is cut to 3.
    for (const Case c : {Case{2.f, 1.f}, Case{-4.f, -2.f}, Case{30.f, 3.f}, Case{-30.f, -3.f}}) {
        for (int i = 0; i < 10; ++i) {
            // The target is moved by hand and has no velocity of its own, so the camera has to
            // work out the speed from the change in position.
            MoveTarget(target->transform().position().x + c.speed * kFrame, 0.f);
            Frames(1);
        }
        EXPECT_NEAR(View().x - target->transform().position().x, c.ahead, 1e-3f) << "speed " << c.speed;
        EXPECT_NEAR(View().y, 0.f, 1e-6f);
    }
}

TEST_F(VirtualCameraTest, KeepsTheViewInsideTheLevelBoundsAndCentresItOnALevelNarrowerThanTheView) {
    Bound({{-20.f, -10.f, -1.f}, {100.f, 10.f, 1.f}});
    const engine::Vector2 half = view->GetComponent<engine::Camera>()->HalfExtents();
    Wake();
    // Moved before the first frame, which places the view at once, so damping plays no part in the
    // result.
    MoveTarget(-19.f, -9.f);
    Frames(1);
    // The view's edge stops at the level's edge: about -20 + 8.89 = -11.11 across and -10 + 5 = -5
    // up.
    EXPECT_FLOAT_EQ(View().x, -20.f + half.x);
    EXPECT_FLOAT_EQ(View().y, -10.f + half.y);

    // At 6 by 4 units this level is smaller than the view, about 17.8 by 10, so no position fits
    // inside it. The middle, (3, 2), is used wherever the target is.
    framework::LevelManager::Instance()->LevelBounds = {{0.f, 0.f, -1.f}, {6.f, 4.f, 1.f}};
    // Makes the next frame jump, as the first one does; otherwise the view would still be easing
    // towards its new place.
    camera->Teleport();
    MoveTarget(50.f, 50.f);
    Frames(1);
    EXPECT_FLOAT_EQ(View().x, 3.f);
    EXPECT_FLOAT_EQ(View().y, 2.f);
}

TEST_F(VirtualCameraTest, TheControllersNewTargetIsReachedAtOnceWhileAFollowTargetChangeGlides) {
    Wake();
    Frames(1);
    engine::GameObject& other = engine.CreateObject("Other");
    other.transform().set_position({30.f, 0.f, 0.f});
    // Set on the camera itself, so the view only starts to glide and stays well short of x = 30
    // after one frame.
    camera->SetFollowTarget(&other);
    Frames(1);
    EXPECT_GT(View().x, 0.f);
    EXPECT_LT(View().x, 10.f) << "a new follow target alone is eased to";

    target->transform().set_position({-40.f, 7.f, 0.f});
    // Going through the controller does two things: it hands the target on to the camera and makes
    // the view jump there in the next frame.
    controller->SetTarget(target);
    Frames(1);
    EXPECT_EQ(camera->FollowTarget(), target);
    EXPECT_FLOAT_EQ(View().x, -40.f);
    EXPECT_FLOAT_EQ(View().y, 7.f);
}

TEST_F(VirtualCameraTest, AControllerThatDoesNotFollowLeavesTheView) {
    Wake();
    Frames(1);
    // The flag is on the controller, not on the camera, and it takes effect while the camera is
    // already awake.
    controller->FollowsPlayer = false;
    MoveTarget(20.f, 0.f);
    Frames(30);
    EXPECT_EQ(View().x, 0.f);
}

TEST_F(VirtualCameraTest, SettingsThatAreNotFiniteOrAreNegativeAreReportedAndReplacedByTheDefaults) {
    // In place before Wake, because the settings are checked when the rig is activated.
    engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    camera->Damping = {-1.f, 0.5f};
    camera->DeadZone = {nan, 1.f};
    camera->LookAheadTime = std::numeric_limits<float>::infinity();
    camera->LookAheadMaximum = 2.f;
    Wake();
    // One bad part replaces the whole pair, so the valid 0.5 is lost as well.
    EXPECT_EQ(camera->Damping, VirtualCamera::kDefaultDamping);
    EXPECT_EQ(camera->DeadZone, VirtualCamera::kDefaultDeadZone);
    EXPECT_EQ(camera->LookAheadTime, VirtualCamera::kDefaultLookAheadTime);
    // A valid setting is kept even though the others around it were replaced.
    EXPECT_EQ(camera->LookAheadMaximum, 2.f);
    const auto errors = log.Texts(engine::LogLevel::Error);
    // One error for each bad setting, in the order damping, dead zone, look-ahead time.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Rig: VirtualCamera.Damping must be finite and >= 0, not [-1.000000, 0.500000]; the default is used");
    EXPECT_NE(errors[1].find("VirtualCamera.DeadZone"), std::string::npos);
    EXPECT_NE(errors[2].find("VirtualCamera.LookAheadTime"), std::string::npos);
    MoveTarget(5.f, 0.f);
    Frames(30);
    // A NaN that got through would spread into the view's position and stay there, so the frames
    // are run to show that the defaults are really in use.
    EXPECT_TRUE(std::isfinite(View().x) && std::isfinite(View().y));
}

}  // namespace
}  // namespace camerarig
