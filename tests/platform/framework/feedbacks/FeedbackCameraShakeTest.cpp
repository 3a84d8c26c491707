/*
 * Checks a camera shake played through a FeedbackPlayer, frame by frame on a real engine. Playing
 * the player reaches the shake effect on the same object, which starts the shake on one of the
 * scene's camera controllers. The tests then tick the engine and measure how far that camera
 * strays from its rest position and whether it comes back exactly. The last test leaves the player
 * out and hands bad values straight to the controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/feedbacks/FeedbackCameraShake.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/RigCameraController.h"

namespace framework {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A plain camera following a target at (3, 4), a rig controller with no rig camera, and a
// feedback player with a camera shake of 0.5 units for 0.25 s.
class FeedbackCameraShakeTest : public ::testing::Test {
protected:
    FeedbackCameraShakeTest() {
        engine::GameObject& target = engine.CreateObject("Target");
        target.transform().set_position({3.f, 4.f, 0.f});
        plain = &engine.CreateObject("Plain").AddComponent<CameraController>();
        plain->SetTarget(&target);
        engine::GameObject& effects = engine.CreateObject("Effects");
        player = &effects.AddComponent<FeedbackPlayer>();
        shake = &effects.AddComponent<FeedbackCameraShake>();
        shake->Amplitude = 0.5f;
        shake->Duration = 0.25f;
        engine.Tick(kFrame);
    }

    // The largest distance from `rest` over the frames, and where the view ends.
    float Wander(CameraController& camera, engine::Vector2 rest, int frames) {
        float widest = 0.f;
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kFrame);
            const engine::Vector3 at = camera.transform().position();
            widest = std::max(widest, std::hypot(at.x - rest.x, at.y - rest.y));
        }
        return widest;
    }

    engine::Engine engine;
    CameraController* plain = nullptr;
    FeedbackPlayer* player = nullptr;
    FeedbackCameraShake* shake = nullptr;
};

TEST_F(FeedbackCameraShakeTest, ShakesTheFollowingViewWithinItsAmplitudeAndEndsOnTheTarget) {
    player->PlayFeedbacks();
    EXPECT_TRUE(plain->shaking());
    // Thirty frames of 1/60 s make 0.5 s, twice the shake's 0.25 s, so the shake has to be over
    // when the checks below run.
    const float widest = Wander(*plain, {3.f, 4.f}, 30);
    EXPECT_GT(widest, 0.1f);
    // The bound allows the full amplitude on both axes at once: 0.5 * sqrt(2) is about 0.707
    // units. The 1e-5 leaves room for rounding.
    EXPECT_LE(widest, 0.5f * std::sqrt(2.f) + 1e-5f);
    EXPECT_FALSE(plain->shaking());
    EXPECT_EQ(plain->transform().position(), (engine::Vector3{3.f, 4.f, 0.f}));
}

TEST_F(FeedbackCameraShakeTest, ARigControllerIsShakenBeforeAPlainOneAndAViewNotFollowingReturnsWhereItWas) {
    RigCameraController& rig = engine.CreateObject("Rig").AddComponent<RigCameraController>();
    rig.transform().set_position({-2.f, 1.f, -10.f});
    // With following off there is no target to settle on, so the end position checked below can
    // only match if the shake gives back the place set above, depth included.
    rig.FollowsPlayer = false;
    player->PlayFeedbacks();
    EXPECT_TRUE(rig.shaking());
    EXPECT_FALSE(plain->shaking());
    EXPECT_GT(Wander(rig, {-2.f, 1.f}, 30), 0.1f);
    EXPECT_EQ(rig.transform().position(), (engine::Vector3{-2.f, 1.f, -10.f}));
}

TEST_F(FeedbackCameraShakeTest, RefusesAShakeThatIsNegativeOrNotFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [amplitude, duration] : {std::pair{-1.f, 1.f}, std::pair{1.f, nan}, std::pair{INFINITY, 1.f}})
        EXPECT_THROW(plain->ShakeCamera(amplitude, duration), std::invalid_argument) << amplitude << " " << duration;
    // A refused call must not leave a shake half started.
    EXPECT_FALSE(plain->shaking());
}

}  // namespace
}  // namespace framework
