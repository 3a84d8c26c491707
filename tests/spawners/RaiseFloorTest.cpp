#include <gtest/gtest.h>

#include <string>

#include "platform/framework/level/LevelManager.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

// The level's bottom starts at y = -10 (the arena's bounds); a raise-floor area whose marker
// "Floor" stands at the target height; the hero, a raptor on "Enemies" and a player character on
// "Default".
class RaiseFloorTest : public TrapFixture {
protected:
    void LoadFloor(float target, const std::string& transitionTime = "2") {
        Load(R"({ "id": "floor", "name": "Floor", "position": [0, )" + std::to_string(target) + R"(, 0] },
                { "id": "area", "name": "Area", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
                    { "type": "RaiseFloor", "fields": { "transitionTime": )" +
             transitionTime + R"(, "newLowerBounds": { "ref": "floor" } } } ] },
                { "id": "raptor", "name": "Raptor", "layer": "Enemies", "components": [ { "type": "BoxCollider2D" } ] },
                { "id": "ghost", "name": "Ghost", "tag": "Player", "components": [
                    { "type": "Character", "fields": { "CharacterType": "Player" } }, { "type": "BoxCollider2D" } ] }, )" +
             kHero);
        Frames(1);
    }
    float Bottom() { return LevelBounds().min.y; }
    // Runs until the bottom has stood still for a second; the seconds it moved.
    float SecondsMoving() {
        int frames = 0, still = 0;
        float last = Bottom();
        while (still < 60 && frames < 60 * 60) {
            Frames(1);
            ++frames;
            still = Bottom() == last ? still + 1 : 0;
            last = Bottom();
        }
        return static_cast<float>(frames - still) * kFrame;
    }
};

struct FloorCase {
    std::string name;
    float target;
    std::string transitionTime;
    float minimumSeconds;
    float maximumSeconds;
    float lowestEnd;
    float highestEnd;
};

class RaiseFloorMovementTest : public RaiseFloorTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(RaiseFloorMovementTest, TheBottomSpringsTowardsTheMarkerAndStopsWhereTheSpringRests) {
    const FloorCase& c = GetParam();
    LoadFloor(c.target, c.transitionTime);
    Enter("area", "hero");
    const float seconds = SecondsMoving();
    EXPECT_GE(seconds, c.minimumSeconds);
    EXPECT_LE(seconds, c.maximumSeconds);
    EXPECT_GE(Bottom(), c.lowestEnd);
    EXPECT_LE(Bottom(), c.highestEnd);
    EXPECT_EQ(LevelBounds().max.y, 10.f) << "the top stays";
}

INSTANTIATE_TEST_SUITE_P(Targets, RaiseFloorMovementTest,
                         ::testing::Values(
                             // About 8 s, ending some 0.01 short of the target rather than on it.
                             FloorCase{"FiveUnitsUp", -5.f, "2", 7.f, 9.f, -5.02f, -5.003f},
                             FloorCase{"FiveUnitsDown", -15.f, "2", 7.f, 9.f, -14.997f, -14.98f},
                             // The seed velocity alone carries it up a little, to where the spring turns.
                             FloorCase{"AtTheSameHeight", -10.f, "2", 0.5f, 1.5f, -9.67f, -9.59f},
                             // The smallest smooth time: the target within two frames, exactly.
                             FloorCase{"WithNoSmoothTime", -5.f, "0", 1.f / 60.f, 2.f / 60.f, -5.f, -5.f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RaiseFloorTest, OnlyThePlayerLayerSetsItOffAndOnlyOnceWhileTheLeftEdgeMayChangeMeanwhile) {
    LoadFloor(-5.f);
    Enter("area", "raptor");
    Enter("area", "ghost");
    Frames(60);
    EXPECT_EQ(Bottom(), -10.f);
    Enter("area", "hero");
    Frames(120);
    const float halfWay = Bottom();
    EXPECT_GT(halfWay, -10.f);
    Level().SetNewMinLevelBounds({-40.f, halfWay, -1.f});
    Exit("area", "hero");
    Enter("area", "hero");
    const float seconds = SecondsMoving();
    EXPECT_LT(seconds, 7.f) << "the second entry starts nothing new";
    EXPECT_NEAR(Bottom(), -5.f, 0.02f);
    EXPECT_EQ(LevelBounds().min.x, -40.f);
}

}  // namespace
}  // namespace brontovex
