#include "FrameTimeGraph.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Application.h"
#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/GoldenImage.h"
#include "platform/engine/rendering/Renderer.h"

namespace brontovex {
namespace {

// A second of frames that grow slower, some over the 60 Hz budget, after a few of a second
// before that the graph must have dropped.
TEST(FrameTimeGraphTest, ShowsTheLastSecondStackedUnderItsAveragesAsTheGoldenPictureShows) {
    const auto font = engine::BitmapFont::LoadFile(engine::Application::assetsRoot() / engine::Renderer::kDebugFont);
    engine::PixelText text(*font);
    FrameTimeGraph graph;
    for (int i = 0; i < 5; ++i) graph.Add(1.0, 1.0);
    for (int i = 0; i < 60; ++i) graph.Add(0.002 + 0.0002 * i, 0.004);
    EXPECT_EQ(graph.count(), 60u);
    engine::Image frame(engine::Renderer::kWidth, engine::Renderer::kHeight, engine::PackRgba(90, 110, 140));
    graph.Draw(frame, text);
    EXPECT_TRUE(testing_support::MatchesGolden(frame, "frame-time-graph"));
}

}  // namespace
}  // namespace brontovex
