/*
 * Paints the same box as an outline and as a filled shape into a small image, then compares pixels
 * at the corners, inside and just outside.
 */
#include <gtest/gtest.h>

#include "platform/engine/debug/DebugShape.h"
#include "platform/engine/debug/DebugShapePainter.h"
#include "platform/engine/rendering/CameraView.h"
#include "platform/engine/rendering/ColorBytes.h"
#include "platform/engine/rendering/Image.h"

namespace engine {
namespace {

// A 2 x 1 box at the centre of a 48 x 27 target, 4 pixels a unit: pixels 20..27 by 12..15.
TEST(DebugShapePainterTest, ASolidBoxIsFilledWhereAWireBoxIsOnlyOutlined) {
    const CameraView view{.center = {}, .pixelsPerUnit = 4.f, .targetWidth = 48, .targetHeight = 27};
    const Color red{1.f, 0.f, 0.f, 1.f};
    for (const DebugShapeKind kind : {DebugShapeKind::WireBox, DebugShapeKind::SolidBox}) {
        Image target(48, 27);
        const DebugShape box{kind, {0.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, red};
        DebugShapePainter::Paint(target, view, {&box, 1});
        EXPECT_EQ(target.at(20, 12), ToRgba(red)) << "corner";
        EXPECT_EQ(target.at(27, 15), ToRgba(red)) << "corner";
        // Column 23 and row 13 lie off the outline, so only the filled box colours this pixel; a
        // wire box leaves it at 0.
        EXPECT_EQ(target.at(23, 13), kind == DebugShapeKind::SolidBox ? ToRgba(red) : Rgba{0}) << "inside";
        // Half the width is 4 pixels around the centre column 24, so the box runs from 20 up to
        // but not including 28.
        EXPECT_EQ(target.at(28, 13), Rgba{0}) << "outside";
    }
}

}  // namespace
}  // namespace engine
