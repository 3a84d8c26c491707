/*
 * Collects shrunken frames of a run in one image. The caller offers frame numbers to Wants in
 * rising order and passes the picture to Add whenever it agrees. Both depend on added_, the next
 * free slot.
 */
#include "ContactSheet.h"

#include "platform/engine/rendering/Renderer.h"

namespace brontovex {

namespace {

constexpr int kThumbWidth = engine::Renderer::kWidth / 4;
constexpr int kThumbHeight = engine::Renderer::kHeight / 4;
constexpr int kGap = 2;
constexpr int kSlots = ContactSheet::kColumns * ContactSheet::kRows;

}  // namespace

ContactSheet::ContactSheet(std::int64_t totalFrames)
    : totalFrames_(totalFrames),
      sheet_(kColumns * (kThumbWidth + kGap) + kGap, kRows * (kThumbHeight + kGap) + kGap, engine::PackRgba(40, 40, 48)) {}

// With 300 frames and 24 slots the wanted frames are 0, 12, 25 and so on up to 287. The test is
// for equality, so a wanted frame that is never added blocks the later ones.
bool ContactSheet::Wants(std::int64_t frame) const {
    if (added_ >= kSlots || totalFrames_ <= 0) return false;
    // Slot i shows frame i × total / slots, so the sheet spans the whole run.
    return frame == static_cast<std::int64_t>(added_) * totalFrames_ / kSlots;
}

void ContactSheet::Add(const engine::Image& picture) {
    const int left = kGap + (added_ % kColumns) * (kThumbWidth + kGap);
    const int top = kGap + (added_ / kColumns) * (kThumbHeight + kGap);
    // A picture smaller than expected leaves the rest of its slot in the background colour.
    for (int y = 0; y < kThumbHeight && y * 4 + 3 < picture.height(); ++y)
        for (int x = 0; x < kThumbWidth && x * 4 + 3 < picture.width(); ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) {
                    const engine::Rgba p = picture.at(x * 4 + dx, y * 4 + dy);
                    for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c)) & 0xffu;
                }
            // Adding 8, half of 16, rounds the mean to the nearest value. The largest sum, 4080,
            // still gives 255.
            sheet_.set(left + x, top + y,
                       engine::PackRgba(static_cast<std::uint8_t>((sum[0] + 8) / 16), static_cast<std::uint8_t>((sum[1] + 8) / 16),
                                        static_cast<std::uint8_t>((sum[2] + 8) / 16)));
        }
    ++added_;
}

}  // namespace brontovex
