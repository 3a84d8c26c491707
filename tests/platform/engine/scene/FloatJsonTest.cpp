/*
 * Checks that two writers, FloatJson and the float field codec, produce the same JSON for a float,
 * and that the names used for infinities and NaN can be read back.
 */
#include "platform/engine/scene/FloatJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/scene/FieldCodec.h"

namespace engine {
namespace {

TEST(FloatJsonTest, ScenePrintsAndSavesWriteEveryFloatTheSameWayAndReadTheNamesBack) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        nlohmann::json written;
    };
    // 0.1f must be written as 0.1, not as the longer decimal a plain widening to double gives. The
    // third value is the largest finite float.
    const Case cases[] = {
        {0.1f, 0.1},        {-2.5f, -2.5},        {3.4028235e38f, 3.4028235e38},
        {kInf, "Infinity"}, {-kInf, "-Infinity"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatJson(c.value), c.written);
        EXPECT_EQ(FieldCodec<float>::Write(c.value), c.written);
        if (c.written.is_string()) {
            const std::optional<float> back = NonFiniteFloatNamed(c.written.get<std::string>());
            ASSERT_TRUE(back);
            // NaN is unequal to itself, so it is compared by kind and the other values by
            // equality.
            EXPECT_EQ(std::isnan(*back), std::isnan(c.value));
            if (!std::isnan(c.value)) {
                EXPECT_EQ(*back, c.value);
            }
        }
    }
    // The names are case-sensitive.
    EXPECT_FALSE(NonFiniteFloatNamed("infinity"));
}

}  // namespace
}  // namespace engine
