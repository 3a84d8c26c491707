/*
 * Checks what the overlay hands to the debug drawing list, first shape by shape and then as a
 * rendered picture. The fixture loads a scene, steps the engine and submits the overlay once, so
 * each test starts with the list already filled. The drawing switch and the list are reached
 * through static calls and are not part of the fixture's engine, so they have to be put back after
 * each test.
 */
#include "game/DebugOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/rendering/GoldenImage.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/scene/SceneManager.h"

namespace brontovex {
namespace {

using engine::DebugShape;
using engine::DebugShapeKind;

// A small level with one thing of each kind the overlay shows, run for two frames with debug
// drawing on and the overlay submitted after the last.
class DebugOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes(engine_.registry());
        // Switched on before Submit, which adds nothing while drawing is off.
        engine::DebugDraw::SetEnabled(true);
        engine_.scenes().LoadSceneFile(std::filesystem::path(BRONTOVEX_TEST_DATA_DIR) / "tools" / "overlay.json");
        engine_.Tick(1.f / 60.f);
        engine_.Tick(1.f / 60.f);
        DebugOverlay::Submit(engine_);
    }
    void TearDown() override { engine::DebugDraw::SetEnabled(false); }

    // Compares whole shapes with no tolerance, so kind, position, size, colour and text must all
    // match exactly. Other shapes in the list are ignored.
    static bool Has(const DebugShape& wanted) {
        const auto shapes = engine::DebugDraw::Shapes();
        return std::find(shapes.begin(), shapes.end(), wanted) != shapes.end();
    }

    engine::Engine engine_;
};

TEST_F(DebugOverlayTest, ShowsEachKindOfThingInItsOwnColour) {
    struct Case {
        const char* what;
        DebugShape shape;
    };
    // The numbers agree with each other: bounds 16 by 8 about the origin span -8 to 8 and -4 to 4,
    // the ground, 1 high about y = -3.5, fills the lowest unit, and the held side starts at the
    // lower left corner and runs 8 up.
    const Case cases[] = {
        {"solid ground", {DebugShapeKind::WireBox, {0.f, -3.5f, 0.f}, {16.f, 1.f, 0.f}, DebugOverlay::kSolid}},
        {"one-way ledge", {DebugShapeKind::WireBox, {-4.f, -0.5f, 0.f}, {4.f, 0.25f, 0.f}, DebugOverlay::kOneWay}},
        {"trigger gate", {DebugShapeKind::WireBox, {2.f, -1.5f, 0.f}, {1.f, 3.f, 0.f}, DebugOverlay::kTrigger}},
        {"level bounds", {DebugShapeKind::WireBox, {0.f, 0.f, 0.f}, {16.f, 8.f, 2.f}, DebugOverlay::kLevelBounds}},
        {"side held behind a hero going right", {DebugShapeKind::Line, {-8.f, -4.f, 0.f}, {0.f, 8.f, 0.f}, DebugOverlay::kOneWaySide}},
        {"brain state over the raptor", {DebugShapeKind::Label, {-6.f, -1.75f, 0.f}, {}, DebugOverlay::kBrainState, "Guard"}},
        {"dead zone round the view", {DebugShapeKind::WireBox, {0.f, 0.f, -10.f}, {3.f, 2.f, 0.f}, DebugOverlay::kDeadZone}},
        {"spawn point", {DebugShapeKind::Line, {5.75f, 1.75f, 0.f}, {0.5f, 0.5f, 0.f}, DebugOverlay::kSpawnPoint}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Has(c.shape)) << c.what;
}

TEST_F(DebugOverlayTest, DrawsOverTheSmallLevelAsTheGoldenPictureShows) {
    engine::Renderer renderer(engine_.assetsRoot());
    engine::Image frame(engine::Renderer::kWidth, engine::Renderer::kHeight);
    // No tick comes between Submit in SetUp and this call, so the picture shows the state the
    // shapes were taken from.
    renderer.Render(engine_, frame);
    EXPECT_TRUE(testing_support::MatchesGolden(frame, "debug-overlay"));
}

TEST_F(DebugOverlayTest, AddsNothingWhileDebugDrawingIsOff) {
    engine::DebugDraw::SetEnabled(false);
    DebugOverlay::Submit(engine_);
    // SetUp has already submitted shapes while drawing was on, so an empty list here means that
    // those are gone too, not just that Submit added none.
    EXPECT_TRUE(engine::DebugDraw::Shapes().empty());
}

}  // namespace
}  // namespace brontovex
