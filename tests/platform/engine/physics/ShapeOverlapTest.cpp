#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/engine/physics/ShapeOverlap.h"

namespace engine {
namespace {

enum class Pair { CircleAndCircle, CircleAndBox, BoxAndBox };

// Pairs of shapes placed at random about the distance where they touch (closer than Box2D's
// tolerance, a hair apart, clearly overlapping, clearly apart), near the origin and far from it:
// the answer is Box2D's own for every pair, whichever shape comes first.
TEST(ShapeOverlapTest, AnswersAsBox2DDoesForShapesAboutToTouch) {
    std::mt19937 random(5);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    // The gap wanted between the outlines: mostly tiny, of either sign.
    auto gap = [&] {
        const double size = std::pow(10.0, uniform(-8, 0));
        return uniform(0, 1) < 0.5 ? -size : size;
    };
    struct Case {
        const char* name;
        Pair pair;
        double distanceFromOrigin;
    };
    const Case cases[] = {
        {"circles near the origin", Pair::CircleAndCircle, 0},     {"circles 1,000 out", Pair::CircleAndCircle, 1e3},
        {"circle and box near the origin", Pair::CircleAndBox, 0}, {"circle and box 1,000 out", Pair::CircleAndBox, 1e3},
        {"circle and box 100,000 out", Pair::CircleAndBox, 1e5},   {"boxes (Box2D's own search)", Pair::BoxAndBox, 10},
    };
    for (const Case& c : cases) {
        int overlapping = 0;
        int apart = 0;
        for (int i = 0; i < 20000; ++i) {
            b2CircleShape firstCircle;
            b2PolygonShape firstBox;
            b2CircleShape secondCircle;
            b2PolygonShape secondBox;
            const double wanted = gap();
            // The second shape's centre in the first shape's frame.
            double x = 0;
            double y = 0;
            if (c.pair == Pair::CircleAndCircle) {
                firstCircle.m_radius = static_cast<float>(uniform(0.05, 3));
                secondCircle.m_radius = static_cast<float>(uniform(0.05, 3));
                const double angle = uniform(0, 2 * std::numbers::pi);
                const double reach = double{firstCircle.m_radius} + secondCircle.m_radius + wanted;
                x = reach * std::cos(angle);
                y = reach * std::sin(angle);
            } else if (c.pair == Pair::CircleAndBox) {
                // A point off the box, its distance to the box measured exactly, and a circle there
                // whose outline lies the gap away from the box's rounded outline.
                const double halfWidth = uniform(0.05, 5);
                const double halfHeight = uniform(0.05, 5);
                firstBox.SetAsBox(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
                double radius = 0;
                do {
                    x = uniform(-halfWidth - 3, halfWidth + 3);
                    y = uniform(-halfHeight - 3, halfHeight + 3);
                    const double distance = std::hypot(std::max(std::abs(x) - halfWidth, 0.0), std::max(std::abs(y) - halfHeight, 0.0));
                    radius = distance - b2_polygonRadius - wanted;
                } while (radius < 0.05);
                secondCircle.m_radius = static_cast<float>(radius);
            } else {
                firstBox.SetAsBox(static_cast<float>(uniform(0.05, 5)), static_cast<float>(uniform(0.05, 5)));
                secondBox.SetAsBox(static_cast<float>(uniform(0.05, 5)), static_cast<float>(uniform(0.05, 5)));
                x = uniform(-8, 8);
                y = uniform(-8, 8);
            }
            // Both moved and turned together, away from the origin; the second turned on its own.
            const b2Transform atFirst(
                b2Vec2(static_cast<float>(c.distanceFromOrigin + uniform(-10, 10)), static_cast<float>(uniform(-10, 10))),
                b2Rot(static_cast<float>(uniform(0, 2 * std::numbers::pi))));
            const b2Vec2 offset = b2Mul(atFirst.q, b2Vec2(static_cast<float>(x), static_cast<float>(y)));
            const b2Transform atSecond(atFirst.p + offset, b2Rot(static_cast<float>(uniform(0, 2 * std::numbers::pi))));
            const b2Shape& first = c.pair == Pair::CircleAndCircle ? static_cast<const b2Shape&>(firstCircle) : firstBox;
            const b2Shape& second = c.pair == Pair::BoxAndBox ? static_cast<const b2Shape&>(secondBox) : secondCircle;

            const bool expected = b2TestOverlap(&first, 0, &second, 0, atFirst, atSecond);
            ASSERT_EQ(ShapesOverlap(first, atFirst, second, atSecond), expected) << c.name << ", pair " << i << ", gap " << wanted;
            ASSERT_EQ(ShapesOverlap(second, atSecond, first, atFirst), expected) << c.name << ", pair " << i << " the other way round";
            (expected ? overlapping : apart) += 1;
        }
        EXPECT_GT(overlapping, 2000) << c.name;
        EXPECT_GT(apart, 2000) << c.name;
    }
}

}  // namespace
}  // namespace engine
