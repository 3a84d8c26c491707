/*
 * Keeps recent frame times in a ring, where a new sample overwrites the oldest once it is full,
 * and draws them as stacked columns straight into the picture. Drawing walks the ring in order of
 * age and sums the times on the way for the averages. Column, shade and budget pixels outside the
 * frame are skipped, so a small picture cuts the graph off.
 */
#include "FrameTimeGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/rendering/PixelSpans.h"

namespace brontovex {

namespace {

constexpr int kLeft = 4;
constexpr int kColumnWidth = 2;
constexpr double kBudgetMilliseconds = 1000.0 / 60.0;

void Blend(engine::Image& frame, int x, int y, engine::Rgba colour) {
    if (x >= 0 && x < frame.width() && y >= 0 && y < frame.height()) engine::PixelSpans::Blend(frame.row(y) + x, &colour, 1);
}

int Pixels(double seconds) {
    const double pixels = seconds * 1000.0 * FrameTimeGraph::kPixelsPerMillisecond;
    // 8 ms gives 16 pixels, and 24 ms or more gives the full 48. Infinite or NaN times must be
    // caught before `lround`, which has no defined result for them.
    return std::isfinite(pixels) ? static_cast<int>(std::clamp(std::lround(pixels), 0l, static_cast<long>(FrameTimeGraph::kHeight))) : 0;
}

}  // namespace

void FrameTimeGraph::Add(double simulationSeconds, double renderSeconds) {
    samples_[next_] = {simulationSeconds, renderSeconds};
    next_ = (next_ + 1) % kFrames;
    count_ = std::min(count_ + 1, kFrames);
}

void FrameTimeGraph::Draw(engine::Image& frame, engine::PixelText& text) const {
    const int bottom = frame.height() - 4;
    const int width = static_cast<int>(kFrames) * kColumnWidth;
    const engine::Rgba shade = engine::PackRgba(0, 0, 0, 150);
    for (int y = bottom - kHeight; y <= bottom; ++y)
        for (int x = kLeft - 1; x <= kLeft + width; ++x) Blend(frame, x, y, shade);
    double simulation = 0.0, render = 0.0;
    // Oldest first, so the newest frame is the rightmost column.
    for (std::size_t i = 0; i < count_; ++i) {
        // With three samples `next_` is 3, and (3 + 60 - 3 + 0) % 60 starts at slot 0; in a full
        // ring it starts at `next_`, the oldest. Adding `kFrames` first keeps the unsigned index
        // from wrapping below zero.
        const Sample& s = samples_[(next_ + kFrames - count_ + i) % kFrames];
        simulation += s.simulation;
        render += s.render;
        const int simPixels = Pixels(s.simulation);
        // The drawing's part gets only the height left over: 20 ms of simulation takes 40 pixels
        // and leaves at most 8.
        const int renderPixels = std::min(Pixels(s.render), kHeight - simPixels);
        const int x = kLeft + static_cast<int>(i) * kColumnWidth;
        for (int dx = 0; dx < kColumnWidth; ++dx) {
            for (int p = 0; p < simPixels; ++p) Blend(frame, x + dx, bottom - p, engine::PackRgba(70, 230, 90));
            for (int p = 0; p < renderPixels; ++p) Blend(frame, x + dx, bottom - simPixels - p, engine::PackRgba(80, 140, 255));
        }
    }
    const int budget = bottom - static_cast<int>(std::lround(kBudgetMilliseconds * kPixelsPerMillisecond));
    for (int x = kLeft; x < kLeft + width; ++x) Blend(frame, x, budget, engine::PackRgba(255, 70, 60));
    // Without samples the averages would divide by zero.
    if (count_ == 0) return;
    char line[64];
    std::snprintf(line, sizeof line, "SIM %.1f MS  DRAW %.1f MS", simulation * 1000.0 / static_cast<double>(count_),
                  render * 1000.0 / static_cast<double>(count_));
    text.Draw(frame, line, kLeft, bottom - kHeight - text.height() - 2, engine::PackRgba(255, 255, 255));
}

}  // namespace brontovex
