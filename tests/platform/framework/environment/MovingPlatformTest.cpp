/*
 * Checks where a platform is at given times on its path, and that it carries a character standing
 * on it. Platform builds one whose path points are offsets from where it stands, Run ticks the
 * engine in whole frames, and ExpectAt compares the position. Expected places are plain
 * arithmetic: the length of a stretch divided by the speed gives the time it takes, whatever the
 * easing within it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/characters/PlatformerController.h"
#include "platform/framework/environment/MovingPlatform.h"

namespace framework {
namespace {

using Cycle = MovingPlatform::CycleOptions;
using Easing = MovingPlatform::MovementEasing;

constexpr int kMovingPlatformsLayer = 12;
// A power of two, so that the frames add up to the times below exactly.
constexpr float kFrame = 1.f / 64.f;

class MovingPlatformTest : public ::testing::Test {
protected:
    // A 4 x 1 kinematic platform centred at `at` on the moving-platform layer.
    MovingPlatform& Platform(std::vector<engine::Vector3> path, Cycle cycle, float speed = 2.f, engine::Vector3 at = {10.f, 0.f, 0.f}) {
        engine::GameObject& object = engine.CreateObject("Log");
        // Inactive until path, cycle and speed are set, so that the platform does not start up
        // with its defaults.
        object.SetActive(false);
        object.set_layer(kMovingPlatformsLayer);
        object.transform().set_position(at);
        object.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        object.AddComponent<engine::BoxCollider2D>().size = {4.f, 1.f};
        auto& platform = object.AddComponent<MovingPlatform>();
        platform.PathElements = std::move(path);
        platform.CycleOption = cycle;
        platform.Speed = speed;
        object.SetActive(true);
        return platform;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine.Tick(kFrame);
    }
    static void ExpectAt(const MovingPlatform& platform, engine::Vector3 expected) {
        const engine::Vector3 at = platform.transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
    }

    engine::Engine engine;
};

// The path (0, 0) → (4, 0) → (4, 3) at 2 units a second: 2 s along the first stretch, 1.5 s up
// the second; the way back from the last point to the first of a loop is 5 long (2.5 s).
struct CycleCase {
    std::string name;
    Cycle cycle;
    float seconds;
    // An offset from the platform's starting place, as the path points are.
    engine::Vector3 expected;
    bool endReached;
};

// Adds the parameter to the existing fixture, so these cases share its helpers with the plain
// tests.
class MovingPlatformCycleTest : public MovingPlatformTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(MovingPlatformCycleTest, TheCycleDecidesWhereThePlatformIsAfterThePathsLastPoint) {
    const CycleCase& c = GetParam();
    MovingPlatform& platform = Platform({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {4.f, 3.f, 0.f}}, c.cycle);
    Run(c.seconds);
    ExpectAt(platform, engine::Vector3{10.f, 0.f, 0.f} + c.expected);
    EXPECT_EQ(platform.EndReached(), c.endReached);
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, MovingPlatformCycleTest,
    ::testing::Values(CycleCase{"OnlyOnceHalfWayUpTheSecondStretch", Cycle::OnlyOnce, 2.75f, {4.f, 1.5f, 0.f}, false},
                      CycleCase{"OnlyOnceStopsAtTheLastPoint", Cycle::OnlyOnce, 6.f, {4.f, 3.f, 0.f}, true},
                      CycleCase{"BackAndForthTurnsAtTheLastPoint", Cycle::BackAndForth, 4.25f, {4.f, 1.5f, 0.f}, false},
                      CycleCase{"BackAndForthComesBackAlongTheFirstStretch", Cycle::BackAndForth, 6.f, {2.f, 0.f, 0.f}, false},
                      CycleCase{"BackAndForthSetsOffAgainFromTheFirstPoint", Cycle::BackAndForth, 8.f, {2.f, 0.f, 0.f}, false},
                      CycleCase{"LoopGoesStraightBackToTheFirstPoint", Cycle::Loop, 4.75f, {2.f, 1.5f, 0.f}, false},
                      CycleCase{"LoopSetsOffAgainFromTheFirstPoint", Cycle::Loop, 7.f, {2.f, 0.f, 0.f}, false}),
    [](const auto& info) { return info.param.name; });

// With t = 0.25, the expected places are 4 × t = 1, 4 × t² = 0.25, 4 × (1 - (1 - t)²) = 1.75 and 4
// × (3t² - 2t³) = 0.625.
TEST_F(MovingPlatformTest, EasingShapesThePaceWithinEachStretchButNotItsEnds) {
    // A quarter of the way into a 2 s stretch of 4 units, and at its end.
    const std::vector<std::pair<Easing, float>> quarter = {
        {Easing::Linear, 1.f}, {Easing::EaseIn, 0.25f}, {Easing::EaseOut, 1.75f}, {Easing::EaseInOut, 0.625f}};
    for (const auto& [easing, x] : quarter) {
        MovingPlatform& platform = Platform({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}}, Cycle::OnlyOnce, 2.f, {0.f, 0.f, 0.f});
        platform.Easing = easing;
        Run(0.5f);
        ExpectAt(platform, {x, 0.f, 0.f});
        Run(1.5f);
        ExpectAt(platform, {4.f, 0.f, 0.f});
        EXPECT_TRUE(platform.EndReached());
        engine.Destroy(platform.gameObject());
        // A tick of no length gives the engine a frame to finish the removal before the next
        // platform is made.
        engine.Tick(0.f);
    }
}

TEST_F(MovingPlatformTest, ResetEndReachedSetsOffAlongThePathAgainFromWhereThePlatformStands) {
    MovingPlatform& platform = Platform({{0.f, 0.f, 0.f}, {0.f, -4.f, 0.f}}, Cycle::OnlyOnce, 4.f, {0.f, 10.f, 0.f});
    Run(1.5f);
    ExpectAt(platform, {0.f, 6.f, 0.f});
    ASSERT_TRUE(platform.EndReached());
    // Moved by hand after the end: it must stay there until the reset, and then travel the 4 units
    // down from here, not from its old place.
    platform.transform().set_position({20.f, 10.f, 0.f});
    Run(0.5f);
    ExpectAt(platform, {20.f, 10.f, 0.f});
    platform.ResetEndReached();
    EXPECT_FALSE(platform.EndReached());
    Run(0.5f);
    ExpectAt(platform, {20.f, 8.f, 0.f});
    Run(1.f);
    EXPECT_TRUE(platform.EndReached());
    ExpectAt(platform, {20.f, 6.f, 0.f});
}

TEST_F(MovingPlatformTest, ACharacterStandingOnThePlatformIsCarriedAlongAndDownWithIt) {
    // Top at y = 0.5; right 3 units, then down 2.
    Platform({{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {3.f, -2.f, 0.f}}, Cycle::OnlyOnce, 2.f, {0.f, 0.f, 0.f});
    engine::GameObject& rider = engine.CreateObject("Rider");
    rider.transform().set_position({0.f, 1.f, 0.f});
    rider.AddComponent<engine::BoxCollider2D>();
    auto& controller = rider.AddComponent<PlatformerController>();
    Run(0.25f);
    ASSERT_TRUE(controller.State.IsOnMovingPlatform);
    // Twelve quarter seconds more make 3.25 s, past the 2.5 s the path takes, so the ride, the
    // turn downwards and the stop are all covered.
    for (int step = 0; step < 12; ++step) {
        Run(0.25f);
        EXPECT_TRUE(controller.State.IsGrounded) << "after " << 0.25f * static_cast<float>(step + 2) << " s";
    }
    EXPECT_NEAR(rider.transform().position().x, 3.f, 0.05f);
    // The platform's centre at -2, plus half its height and half the rider's, gives -1.
    EXPECT_NEAR(rider.transform().position().y, -1.f, 0.05f);
}

}  // namespace
}  // namespace framework
