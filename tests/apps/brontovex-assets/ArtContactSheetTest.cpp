/*
 * Draws the sprites of the shipped atlases onto one sheet and compares it with a stored picture.
 * Placing comes first and drawing second, because the sheet's height is known only once the last
 * row is placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../platform/engine/rendering/GoldenImage.h"
#include "apps/brontovex-assets/ShippedAtlases.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/rendering/SpriteLibrary.h"

namespace {

using engine::Rgba;

constexpr int kSheetWidth = 480;
constexpr int kPadding = 2;
constexpr Rgba kBackground = engine::PackRgba(0x3c, 0x46, 0x5a);

// Blends each channel by the top colour's alpha; adding 127 before dividing by 255 rounds to the
// nearest value. With t = 255, b = 0 and a = 128, (32640 + 127) / 255 gives 128. Alpha 0 returns
// the bottom's channels unchanged and alpha 255 the top's.
Rgba Over(Rgba top, Rgba bottom) {
    const unsigned a = engine::AlphaOf(top);
    auto channel = [&](int shift) {
        const unsigned t = (top >> shift) & 0xFFu, b = (bottom >> shift) & 0xFFu;
        return (t * a + b * (255u - a) + 127u) / 255u;
    };
    return engine::PackRgba(static_cast<std::uint8_t>(channel(0)), static_cast<std::uint8_t>(channel(8)),
                            static_cast<std::uint8_t>(channel(16)));
}

// Every named sprite of every shipped atlas, in the table's order, left to right in rows, each
// atlas starting a new row, on one background: the picture to look at after changing the art.
engine::Image ContactSheet(engine::SpriteLibrary& library) {
    struct Placed {
        const engine::SpriteFrame* frame;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kPadding, y = kPadding, rowHeight = 0;
    for (const auto& shipped : testing_support::kShippedAtlases) {
        std::string error;
        const engine::SpriteAtlas* atlas = library.FindAtlas(shipped.atlas, error);
        // A missing atlas or sprite fails the test but is skipped, so the rest still gets drawn.
        EXPECT_NE(atlas, nullptr) << error;
        if (!atlas) continue;
        for (const std::string& name : shipped.sprites) {
            const engine::SpriteFrame* frame = atlas->Find(name);
            EXPECT_NE(frame, nullptr) << shipped.atlas << "#" << name;
            if (!frame) continue;
            // The right padding counts too: a sprite 100 wide still fits at x = 378, since 378 +
            // 100 + 2 = 480, and wraps at 379.
            if (x + frame->width() + kPadding > kSheetWidth) {
                x = kPadding;
                y += rowHeight + kPadding;
                rowHeight = 0;
            }
            placed.push_back({frame, x, y});
            x += frame->width() + kPadding;
            rowHeight = std::max(rowHeight, frame->height());
        }
        x = kPadding;
        y += rowHeight + kPadding * 2;
        rowHeight = 0;
    }
    engine::Image sheet(kSheetWidth, y, kBackground);
    // Drawn from the stored frame pointers, so the library that holds the atlases has to outlive
    // this loop.
    for (const Placed& p : placed)
        for (int row = 0; row < p.frame->height(); ++row)
            for (int column = 0; column < p.frame->width(); ++column)
                sheet.set(p.x + column, p.y + row, Over(p.frame->row(row)[column], sheet.at(p.x + column, p.y + row)));
    return sheet;
}

TEST(ArtContactSheetTest, TheShippedArtLooksAsReviewed) {
    engine::SpriteLibrary library(engine::Application::assetsRoot());
    EXPECT_TRUE(testing_support::MatchesGolden(ContactSheet(library), "art_contact_sheet"));
}

}  // namespace
