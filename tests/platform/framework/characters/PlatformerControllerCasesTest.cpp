/*
 * Runs a 1 x 1 character through a table of small worlds and compares how it ends, then checks
 * separately that a frozen one stays put. For each entry the fixture builds the platforms, the
 * test adds the hero and its controller, and a loop gives forces, moves the first platform and
 * ticks the engine while noting the highest y. Flags, end position and peak are compared once the
 * loop is over. Expected heights follow from the geometry: on level ground the character's centre
 * rests 0.5 above the surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/characters/PlatformerController.h"

namespace framework {
namespace {

// The tests leave the controller's layer masks alone, so these numbers must agree with the layers
// it takes for platforms by default.
constexpr int kSolid = 8;
constexpr int kOneWay = 11;
constexpr int kMoving = 12;

struct PlatformSpec {
    int layer = kSolid;
    engine::Vector2 center{};
    engine::Vector2 size{10.f, 1.f};
    float rotation = 0.f;
};

// What a 1 × 1 character does among some platforms: where it starts, the force it is given
// (the walking force again every frame, the vertical one once), whether it drops through a
// one-way platform after a second on it, how far the first platform moves each frame, and what
// it must end like.
struct ControllerCase {
    std::string name{};
    std::vector<PlatformSpec> platforms{};
    engine::Vector2 start{};
    float walk = 0.f;
    float jump = 0.f;
    bool dropAfterOneSecond = false;
    // Added before each tick, so 0.05 over 120 frames carries the platform 6 units.
    engine::Vector2 platformStep{};
    // Counted in ticks of 1/60 s: 120 is two seconds.
    int frames = 120;
    bool grounded = true;
    bool onOneWay = false;
    bool collidingRight = false;
    // The end position must be within `tolerance` of `end` on each axis checked.
    float endX = NAN;
    // NAN, the default, switches the check off; 0 could not, being a height a case may ask for.
    float endY = NAN;
    float tolerance = 0.05f;
    // Checks of the path: the highest y reached must be above, or below, these.
    float peakAbove = NAN;
    // The two bounds can be used together: a ceiling with its underside at y = 3 stops the centre
    // at 2.5, so that case asks for a peak between 2.3 and 2.51.
    float peakBelow = NAN;
};

// GoogleTest finds this by its name and argument types and prints the case's name in failures
// instead of the bytes of the struct.
void PrintTo(const ControllerCase& c, std::ostream* os) { *os << c.name; }

class PlatformerControllerCasesTest : public ::testing::TestWithParam<ControllerCase> {
protected:
    engine::GameObject& Platform(const PlatformSpec& spec) {
        engine::GameObject& object = engine.CreateObject("Platform");
        object.set_layer(spec.layer);
        object.transform().set_position({spec.center.x, spec.center.y, 0.f});
        object.transform().set_rotation(spec.rotation);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = spec.size;
        box.OnValidate();
        return object;
    }

    engine::Engine engine;
};

TEST_P(PlatformerControllerCasesTest, EndsAsExpected) {
    const ControllerCase& c = GetParam();
    std::vector<engine::GameObject*> platforms;
    // The order counts: the first platform listed is the one platformStep moves.
    for (const PlatformSpec& spec : c.platforms) platforms.push_back(&Platform(spec));
    engine::GameObject& hero = engine.CreateObject("Hero");
    hero.transform().set_position({c.start.x, c.start.y, 0.f});
    hero.AddComponent<engine::BoxCollider2D>();
    auto& controller = hero.AddComponent<PlatformerController>();
    controller.SetVerticalForce(c.jump);
    float peak = c.start.y;
    for (int frame = 0; frame < c.frames; ++frame) {
        if (c.walk != 0.f) controller.SetHorizontalForce(c.walk);
        // Frame 60 comes after 60 ticks, one second. The remaining 60 frames must be enough to
        // fall from 0.5 to -4.5, where the lower platform's top at -5 holds the character.
        if (c.dropAfterOneSecond && frame == 60) controller.DropThroughOneWayPlatform();
        // Moved ahead of the tick, so that the tick already finds the platform in its new place. A
        // case with a step must list at least one platform, or front() has nothing to return.
        if (c.platformStep != engine::Vector2{}) platforms.front()->transform().Translate({c.platformStep.x, c.platformStep.y, 0.f});
        engine.Tick(1.f / 60.f);
        peak = std::max(peak, hero.transform().position().y);
    }
    const engine::Vector3 end = hero.transform().position();
    // Checked for every case, so a case that leaves a flag out demands its default: grounded, not
    // on a one-way platform, nothing hit on the right.
    EXPECT_EQ(controller.State.IsGrounded, c.grounded);
    EXPECT_EQ(controller.State.IsOnOneWayPlatform, c.onOneWay);
    EXPECT_EQ(controller.State.IsCollidingRight, c.collidingRight);
    if (!std::isnan(c.endX)) {
        EXPECT_NEAR(end.x, c.endX, c.tolerance);
    }
    if (!std::isnan(c.endY)) {
        EXPECT_NEAR(end.y, c.endY, c.tolerance);
    }
    if (!std::isnan(c.peakAbove)) {
        EXPECT_GT(peak, c.peakAbove);
    }
    if (!std::isnan(c.peakBelow)) {
        EXPECT_LT(peak, c.peakBelow);
    }
}

// The floor of most cases: top at y = 0 from x -5 to 5.
constexpr PlatformSpec kFloor{kSolid, {0.f, -0.5f}};

// The walker on the gentle slope covers 4 × 2.5 s = 10 units, from x = -2 to 8; its lower right
// corner at 8.5 meets the slope at about 1.34, which puts the centre at 1.84. That slope's box
// centre comes from half its length, 5 × cos 20° = 4.7 and 5 × sin 20° = 1.71, less half its
// thickness in height, 0.47. A jump force of 15 gives a rise of 3.75, so the jump from y = -2
// through the one-way platform peaks near 1.75, above the 1.5 asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformerControllerCasesTest,
    ::testing::Values(ControllerCase{.name = "Landing", .platforms = {kFloor}, .start = {0.f, 3.f}, .endX = 0.f, .endY = 0.5f},
                      ControllerCase{.name = "WalkingOffALedge",
                                     .platforms = {kFloor},
                                     .start = {3.f, 0.5f},
                                     .walk = 6.f,
                                     .frames = 40,
                                     .grounded = false,
                                     .endY = -0.5f,
                                     .tolerance = 1.f},
                      ControllerCase{.name = "OneWayPlatformPassedFromBelow",
                                     .platforms = {{kOneWay, {0.f, -0.5f}}},
                                     .start = {0.f, -2.f},
                                     .jump = 15.f,
                                     .onOneWay = true,
                                     .endY = 0.5f,
                                     .peakAbove = 1.5f},
                      ControllerCase{.name = "OneWayPlatformStoodOnFromAbove",
                                     .platforms = {{kOneWay, {0.f, -0.5f}}},
                                     .start = {0.f, 3.f},
                                     .onOneWay = true,
                                     .endY = 0.5f},
                      ControllerCase{.name = "DroppingThroughAOneWayPlatform",
                                     .platforms = {{kOneWay, {0.f, -0.5f}}, {kSolid, {0.f, -5.5f}}},
                                     .start = {0.f, 0.5f},
                                     .dropAfterOneSecond = true,
                                     .endY = -4.5f},
                      ControllerCase{.name = "DroppingThroughASolidPlatformDoesNothing",
                                     .platforms = {kFloor},
                                     .start = {0.f, 0.5f},
                                     .dropAfterOneSecond = true,
                                     .endY = 0.5f},
                      ControllerCase{.name = "RidingAMovingPlatform",
                                     .platforms = {{kMoving, {0.f, -0.5f}, {4.f, 1.f}}},
                                     .start = {0.f, 0.5f},
                                     .platformStep = {0.05f, 0.f},
                                     .endX = 6.f,
                                     .endY = 0.5f,
                                     .tolerance = 0.1f},
                      ControllerCase{.name = "RidingAPlatformThatRises",
                                     .platforms = {{kMoving, {0.f, -0.5f}, {4.f, 1.f}}},
                                     .start = {0.f, 1.f},
                                     .platformStep = {0.f, 0.02f},
                                     .endY = 2.9f,
                                     .tolerance = 0.1f},
                      ControllerCase{.name = "HittingAWall",
                                     .platforms = {kFloor, {kSolid, {3.f, 2.f}, {1.f, 4.f}}},
                                     .start = {0.f, 0.5f},
                                     .walk = 6.f,
                                     .collidingRight = true,
                                     .endX = 2.f,
                                     .endY = 0.5f},
                      // Unhindered, the jump would rise to y = 4.25.
                      ControllerCase{.name = "HittingACeiling",
                                     .platforms = {kFloor, {kSolid, {0.f, 3.5f}}},
                                     .start = {0.f, 0.5f},
                                     .jump = 15.f,
                                     .endY = 0.5f,
                                     .peakAbove = 2.3f,
                                     .peakBelow = 2.5f + 0.01f},
                      // A 20° slope rising to the right from x = 5 (its lower edge meets the floor).
                      ControllerCase{.name = "WalkingUpAGentleSlope",
                                     .platforms = {kFloor, {kSolid, {5.f + 4.7f, 1.71f - 0.47f}, {10.f, 1.f}, 20.f}},
                                     .start = {-2.f, 0.5f},
                                     .walk = 4.f,
                                     .frames = 150,
                                     .endX = 8.f,
                                     .endY = 1.84f,
                                     .tolerance = 0.1f},
                      ControllerCase{.name = "ASteepSlopeIsAWall",
                                     .platforms = {kFloor, {kSolid, {5.f + 3.2f, 3.83f - 0.32f}, {10.f, 1.f}, 50.f}},
                                     .start = {-2.f, 0.5f},
                                     .walk = 4.f,
                                     .frames = 150,
                                     .collidingRight = true,
                                     .endY = 0.5f,
                                     .tolerance = 0.3f}),
    [](const auto& info) { return info.param.name; });

// Only the Character's condition is changed, so the controller has to heed the Character on its
// own object; the heroes in the cases above have none.
TEST(PlatformerControllerConditionTest, AFrozenCharacterDoesNotMove) {
    engine::Engine engine;
    engine::GameObject& hero = engine.CreateObject("Hero");
    hero.transform().set_position({0.f, 5.f, 0.f});
    hero.AddComponent<engine::BoxCollider2D>();
    auto& character = hero.AddComponent<Character>();
    auto& controller = hero.AddComponent<PlatformerController>();
    engine.Tick(1.f / 60.f);
    character.ConditionState.ChangeState(CharacterStates::CharacterConditions::Frozen);
    // Taken after the first tick, in which the still unfrozen hero can already have begun to fall.
    const engine::Vector3 before = hero.transform().position();
    for (int i = 0; i < 30; ++i) {
        // Unfrozen, 5 units a second over 30 frames would carry it about 2.5 to the right; the
        // comparison below allows no tolerance.
        controller.SetForce({5.f, 5.f});
        engine.Tick(1.f / 60.f);
    }
    EXPECT_EQ(hero.transform().position(), before);
}

}  // namespace
}  // namespace framework
