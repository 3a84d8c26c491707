/*
 * Checks the span routines for blending and tinting against plain floating-point arithmetic. Each
 * test packs its sample combinations into one span, runs the routine once over it and compares
 * whole vectors, so an error of one step in any channel fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/rendering/PixelSpans.h"

namespace engine {
namespace {

// The channel values where rounding can go wrong: the ends and a spread between.
std::vector<int> Samples() { return {0, 1, 2, 63, 64, 127, 128, 129, 191, 253, 254, 255}; }

// Rounds halves up. Blending 1 over 0 gives 128 / 255 = 0.502, so 1, at alpha 128, but 127 / 255 =
// 0.498, so 0, at alpha 127.
int Rounded(double v) { return static_cast<int>(std::floor(v + 0.5)); }

TEST(PixelSpansTest, BlendIsSourceOverDestinationRoundedOnEveryChannelAndAlpha) {
    for (int a = 0; a <= 255; ++a) {
        std::vector<Rgba> source, destination, expected;
        for (int s : Samples())
            for (int d : Samples()) {
                // The channels get different values, for s = 63 they are 63, 192 and 31, so that
                // swapped channels would show.
                source.push_back(PackRgba(static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(255 - s),
                                          static_cast<std::uint8_t>(s / 2), static_cast<std::uint8_t>(a)));
                destination.push_back(
                    PackRgba(static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(d / 3), static_cast<std::uint8_t>(255 - d)));
                auto mix = [&](int sc, int dc) { return static_cast<std::uint8_t>(Rounded((sc * a + dc * (255 - a)) / 255.0)); };
                // The destination is opaque, so the result must have alpha 255 whatever the source
                // alpha.
                expected.push_back(PackRgba(mix(s, d), mix(255 - s, d / 3), mix(s / 2, 255 - d), 255));
            }
        PixelSpans::Blend(destination.data(), source.data(), static_cast<int>(source.size()));
        ASSERT_EQ(destination, expected) << "alpha " << a;
    }
}

TEST(PixelSpansTest, TintMultipliesEachChannelRounded) {
    for (int t : Samples()) {
        std::vector<Rgba> source, expected;
        for (int s : Samples()) {
            source.push_back(PackRgba(static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s),
                                      static_cast<std::uint8_t>(s)));
            const auto product = static_cast<std::uint8_t>(Rounded(s * t / 255.0));
            const auto full = static_cast<std::uint8_t>(s);
            // Green is tinted by 255 and must come through unchanged, while alpha is multiplied
            // like red and blue.
            expected.push_back(PackRgba(product, full, product, product));
        }
        std::vector<Rgba> tinted(source.size());
        const auto tt = static_cast<std::uint8_t>(t);
        PixelSpans::Tint(tinted.data(), source.data(), static_cast<int>(source.size()), PackRgba(tt, 255, tt, tt));
        ASSERT_EQ(tinted, expected) << "tint " << t;
    }
}

}  // namespace
}  // namespace engine
