/*
 * Draws small scenes, one for each renderer feature, and compares each with a checked-in picture.
 * A builder function fills the fixture's engine with a camera and objects; the parameterised test
 * at the end runs the builder, draws one frame and hands it to the golden comparison under the
 * case's name. Scenes that depend on Update, such as debug lines and animation, must also tick the
 * engine in their builder. Changing a position, colour or tile here changes the expected picture.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "RenderingFixture.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/rendering/Animator.h"
#include "platform/engine/rendering/ParallaxLayer.h"
#include "platform/engine/rendering/ScreenText.h"
#include "platform/engine/rendering/SpriteAnimation.h"
#include "platform/engine/rendering/TileLayer.h"

namespace engine {
namespace {

using testing_support::RenderingFixture;

// Sprites are named as ATLAS#NAME, the atlas file before the '#' and the entry in it after.
constexpr const char* kFigure = "sprites/test.atlas.json#figure";
constexpr const char* kGem = "sprites/test.atlas.json#gem";

// Draws the given wire boxes every frame.
class BoxOutliner : public Behaviour {
public:
    void Update() override {
        DebugDraw::WireBox({-4.f, 1.f, 0.f}, {4.f, 2.f, 0.f}, {1.f, 0.2f, 0.2f, 1.f});
        DebugDraw::WireBox({3.f, -1.f, 0.f}, {1.f, 1.f, 0.f}, {0.2f, 1.f, 0.4f, 0.5f});
    }
};

// Draws lines every frame: level, upright, shallow, steep, half-transparent across a sprite, and
// one that runs far off the screen (clipped).
class LineDrawer : public Behaviour {
public:
    // Debug shapes are requested during Update, so a scene with this component shows them only if
    // it ticks before drawing.
    void Update() override {
        DebugDraw::Line({-12.f, 6.f, 0.f}, {-4.f, 6.f, 0.f}, {1.f, 1.f, 1.f, 1.f});
        DebugDraw::Line({-12.f, 5.f, 0.f}, {-12.f, -5.f, 0.f}, {0.3f, 0.6f, 1.f, 1.f});
        DebugDraw::Line({-10.f, -4.f, 0.f}, {2.f, 2.f, 0.f}, {1.f, 0.8f, 0.1f, 1.f});
        DebugDraw::Line({6.f, 6.f, 0.f}, {4.f, -6.f, 0.f}, {1.f, 0.2f, 0.8f, 1.f});
        DebugDraw::Line({-6.f, 0.5f, 0.f}, {-2.f, 0.5f, 0.f}, {0.2f, 1.f, 0.4f, 0.5f});
        // At 16 pixels a unit the far end is some 16 million pixels away, so the line has to be
        // cut to the screen rather than walked to its end.
        DebugDraw::Line({0.f, -7.f, 0.f}, {1e6f, 1e6f, 0.f}, {1.f, 0.3f, 0.2f, 1.f});
    }
};

// A stripe of tiles behind the pictures under test, so that blending shows.
void AddStripe(RenderingFixture& f, float y) {
    GameObject& object = f.engine.CreateObject("Stripe");
    object.transform().set_position({-15.f, y, 0.f});
    TileLayer& tiles = object.AddComponent<TileLayer>();
    tiles.tileset = "sprites/tiles.atlas.json";
    tiles.columns = 60;
    // 120 tiles in 60 columns make two full rows of cell 2.
    tiles.tiles.assign(120, 2);
}

void Sprites(RenderingFixture& f) {
    // At this camera size a unit is 16 pixels, so the 480x270 screen spans x from -15 to 15 and y
    // from -8.4375 to 8.4375. The figure at y = 8 stands on its pivot with only 7 pixels below the
    // top edge.
    f.AddCamera();
    f.AddSprite(kFigure, -10.f, 0.f);                           // pivot at the bottom centre
    f.AddSprite(kGem, -6.f, 0.f);                               // pivot at the centre
    f.AddSprite("sprites/chunky.atlas.json#figure", 0.f, 0.f);  // 8 pixels a unit: twice the size
    f.AddSprite(kFigure, 14.7f, 8.f);                           // cut by the screen's right and top edges
    f.AddSprite(kFigure, -15.f, -8.9f);                         // and by the left and bottom ones
}

void Sorting(RenderingFixture& f) {
    f.AddCamera();
    // Created front to back; drawn by layer, then order.
    SpriteRenderer& front = f.AddSprite(kFigure, 0.f, 0.f);
    front.sortingLayer = SortingLayer::Foreground;
    SpriteRenderer& middle = f.AddSprite(kFigure, -0.5f, 0.25f);
    // Orders 5 and -1 are compared within the layer these two sprites share. The first sprite
    // covers both because its layer is drawn later, whatever its own order.
    middle.sortingOrder = 5;
    middle.color = {0.5f, 0.5f, 1.f, 1.f};
    SpriteRenderer& back = f.AddSprite(kFigure, -1.f, 0.5f);
    back.sortingOrder = -1;
    back.color = {1.f, 0.5f, 0.5f, 1.f};
}

void FlipTintAlpha(RenderingFixture& f) {
    f.AddCamera();
    // The stripe gives the half-transparent sprites something other than plain background to blend
    // with.
    AddStripe(f, 1.f);
    f.AddSprite(kFigure, -9.f, 0.f);
    f.AddSprite(kFigure, -5.f, 0.f).flipX = true;
    f.AddSprite(kFigure, -1.f, 0.f).flipY = true;
    f.AddSprite(kFigure, 3.f, 0.f).color = {1.f, 0.4f, 0.2f, 1.f};
    f.AddSprite(kFigure, 7.f, 0.f).color = {1.f, 1.f, 1.f, 0.5f};
    // Mirroring on both axes, tint and alpha meet in one sprite, to show that they combine.
    SpriteRenderer& both = f.AddSprite(kGem, 11.f, 0.5f);
    both.flipX = both.flipY = true;
    both.color = {0.3f, 0.6f, 1.f, 0.75f};
}

void Tiles(RenderingFixture& f) {
    // A quarter of a unit is 4 pixels, so the tiles are drawn under a shifted camera.
    f.AddCamera(0.25f, 0.f);
    GameObject& object = f.engine.CreateObject("Ground");
    object.transform().set_position({-16.f, -4.f, 0.f});
    TileLayer& ground = object.AddComponent<TileLayer>();
    ground.tileset = "sprites/tiles.atlas.json";
    ground.columns = 64;
    // Row 0 uses cell 0 with a gap at columns 3, 10, 17 and so on; the other nine rows are solid
    // cell 1. The list is row by row, so the inner loop must match the 64 columns set above.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 64; ++column) ground.tiles.push_back(row == 0 ? (column % 7 == 3 ? -1 : 0) : 1);
    GameObject& markers = f.engine.CreateObject("Markers");
    markers.transform().set_position({-4.f, 2.f, 0.f});
    TileLayer& front = markers.AddComponent<TileLayer>();
    front.tileset = "sprites/tiles.atlas.json";
    front.columns = 4;
    // Two rows of four, with gaps at -1 where whatever lies behind must stay visible.
    front.tiles = {2, -1, 3, 2, 3, 2, -1, 3};
    front.sortingLayer = SortingLayer::Foreground;
}

void Parallax(RenderingFixture& f) {
    // The camera is moved off the origin, since at 0 the scroll factors would make no visible
    // difference.
    f.AddCamera(10.f, 0.f);
    GameObject& sky = f.engine.CreateObject("Sky");
    sky.AddComponent<ParallaxLayer>().sprite = "sprites/backdrop.atlas.json#sky";
    sky.GetComponent<ParallaxLayer>()->scrollFactor = 0.f;
    // Lower than the hills' -1, so the sky is drawn behind them although both are the same kind of
    // layer.
    sky.GetComponent<ParallaxLayer>()->sortingOrder = -2;
    GameObject& hills = f.engine.CreateObject("Hills");
    hills.transform().set_position({0.f, -6.f, 0.f});
    ParallaxLayer& layer = hills.AddComponent<ParallaxLayer>();
    layer.sprite = "sprites/hills.atlas.json#hills";
    layer.sortingOrder = -1;
    // A sprite fixed in the world: at x = 10 it sits in the middle of the screen.
    f.AddSprite(kFigure, 10.f, -6.f);
}

void Text(RenderingFixture& f) {
    f.AddCamera();
    auto add = [&](const std::string& text, Vector2 at, TextAlignment alignment, int scale, Color color) {
        ScreenText& t = f.engine.CreateObject("Text").AddComponent<ScreenText>();
        t.text = text;
        t.pixelPosition = at;
        t.alignment = alignment;
        t.scale = scale;
        t.color = color;
    };
    add("SCORE 01234", {4.f, 4.f}, TextAlignment::Left, 1, Color::white());
    // Text is placed in screen pixels: with right alignment 476 leaves the same 4 pixel margin as
    // the score has on the left, and 240 below is the middle of the 480 pixel width.
    add("lives x3", {476.f, 4.f}, TextAlignment::Right, 1, {1.f, 0.85f, 0.25f, 1.f});
    add("LEVEL 1-2", {240.f, 120.f}, TextAlignment::Center, 2, Color::white());
    add("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,:!?-+/()'=*", {4.f, 250.f}, TextAlignment::Left, 1, {0.6f, 1.f, 0.6f, 0.6f});
}

void DebugShapes(RenderingFixture& f) {
    f.AddCamera();
    f.AddSprite(kFigure, -4.f, 0.f);
    f.engine.CreateObject("Outliner").AddComponent<BoxOutliner>();
    // Drawing is switched on before the tick, because the boxes are requested in the Update that
    // the tick runs.
    DebugDraw::SetEnabled(true);
    f.engine.Tick(1.f / 60.f);
}

void DebugLines(RenderingFixture& f) {
    f.AddCamera();
    f.AddSprite(kFigure, -4.f, 0.f);
    f.engine.CreateObject("Liner").AddComponent<LineDrawer>();
    DebugDraw::SetEnabled(true);
    // One tick is enough to collect the lines for the frame that the test then draws.
    f.engine.Tick(1.f / 60.f);
}

void Animation(RenderingFixture& f) {
    f.AddCamera();
    // Three walkers at different speeds, each a quarter of a second into its clip.
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer& walker = f.AddSprite("sprites/test.atlas.json#walk0", static_cast<float>(i * 3 - 3), 0.f);
        Animator& animator = walker.gameObject().AddComponent<Animator>();
        animator.parameters = {{"Speed", AnimatorControllerParameterType::Float}};
        SpriteAnimation& animation = walker.gameObject().AddComponent<SpriteAnimation>();
        // The walk state asks for Speed with a limit of 0.1, while idle names no parameter. The
        // walkers get speeds 0, 1 and 2, so the first stays under the limit and the other two are
        // above it.
        animation.states = {{"walk", "Speed", 0.1f, {"sprites/test.atlas.json#walk0", "sprites/test.atlas.json#walk1"}, 6.f, true},
                            {"idle", "", 0.f, {kGem}, 1.f, true}};
        // Runs a frame with no time passing before the speed is set. Earlier walkers are ticked
        // again for each later one, but by zero seconds, so all three stay in step.
        f.engine.Tick(0.f);
        animator.SetFloat("Speed", static_cast<float>(i));
    }
    // Ten steps of 1/60 make a sixth of a second of animation.
    for (int frame = 0; frame < 10; ++frame) f.engine.Tick(1.f / 60.f);
}

// The name is both the PNG's file name and the test's suffix, so it must be unique and use only
// letters, digits and underscores, as GoogleTest requires.
struct GoldenCase {
    const char* name;
    std::function<void(RenderingFixture&)> build;
};

class RendererGoldenTest : public ::testing::TestWithParam<GoldenCase>, public RenderingFixture {
protected:
    // The debug switch is static and would outlast this test's engine, so it is put back for the
    // tests that follow, including after a failure.
    ~RendererGoldenTest() override { DebugDraw::SetEnabled(false); }
};

TEST_P(RendererGoldenTest, DrawsTheSceneAsTheCheckedInPicture) {
    GetParam().build(*this);
    EXPECT_TRUE(testing_support::MatchesGolden(Draw(), GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Features, RendererGoldenTest,
                         ::testing::Values(GoldenCase{"sprites", Sprites}, GoldenCase{"sorting", Sorting},
                                           GoldenCase{"flip_tint_alpha", FlipTintAlpha}, GoldenCase{"tiles", Tiles},
                                           GoldenCase{"parallax", Parallax}, GoldenCase{"text", Text},
                                           GoldenCase{"debug_shapes", DebugShapes}, GoldenCase{"debug_lines", DebugLines},
                                           GoldenCase{"animation", Animation}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
