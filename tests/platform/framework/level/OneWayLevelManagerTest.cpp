/*
 * Checks how the level's bounds move with the hero or by themselves in a one-way level. Each case
 * loads a small scene from JSON, which also makes the hero, then places the hero by hand and runs
 * frames of a quarter second. The side behind the hero trails it by the threshold and only moves
 * forwards, until a respawn lets it start again from the hero's new place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/framework/level/OneWayLevelManager.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

using Direction = OneWayLevelManager::OneWayLevelDirections;
constexpr float kDt = 0.25f;

// A level spanning x -100..200, y -10..10, whose one player is made from a hero template.
class OneWayLevelManagerTest : public ::testing::Test {
protected:
    OneWayLevelManagerTest() {
        // Has to come before any scene is loaded, since the JSON names its components by type.
        brontovex::RegisterAllTypes(engine.registry());
        folder.Write("Hero.json",
                     R"({ "name": "Hero", "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } } ] })");
    }

    // Takes the component's fields as a JSON object and pastes them into the scene. Every call
    // loads a new level and points level at its manager, so use the reference from the latest
    // call.
    OneWayLevelManager& Load(const std::string& oneWayFields) {
        engine.scenes().LoadSceneFile(folder.Write("level.json", R"({ "scene": "Level", "objects": [
            { "name": "Level", "components": [
                { "type": "LevelManager", "fields": { "PlayerPrefabs": [ { "asset": "Hero.json" } ],
                  "LevelBounds": { "min": [-100, -10, -1], "max": [200, 10, 1] } } },
                { "type": "OneWayLevelManager", "fields": )" + oneWayFields +
                                                                     " } ] } ] }"));
        level = LevelManager::Instance();
        return *level->GetComponent<OneWayLevelManager>();
    }

    void MoveHero(engine::Vector3 position) { level->Players.front()->transform().set_position(position); }

    engine::Engine engine;
    testing_support::TempFolder folder;
    LevelManager* level = nullptr;
};

TEST_F(OneWayLevelManagerTest, WhilePreventingGoingBackTheSideBehindTheHeroFollowsItButNeverMovesBack) {
    struct Case {
        std::string direction;
        std::vector<engine::Vector3> heroPath;
        // The side behind the hero after each frame: min.x, max.x, min.y or max.y.
        std::vector<float> side;
    };
    // Threshold 5. The first pass starts from the level's own side: a hero far behind it leaves
    // it where it is.
    const std::vector<Case> cases = {
        {"Right", {{-200, 0}, {0, 0}, {20, 0}, {10, 0}, {30, 0}}, {-100, -5, 15, 15, 25}},
        {"Left", {{300, 0}, {0, 0}, {-20, 0}, {-10, 0}, {-30, 0}}, {200, 5, -15, -15, -25}},
        {"Up", {{0, -20}, {0, 0}, {0, 4}, {0, 2}, {0, 6}}, {-10, -5, -1, -1, 1}},
        {"Down", {{0, 20}, {0, 0}, {0, -4}, {0, -2}, {0, -6}}, {10, 5, 1, 1, -1}},
    };
    for (const Case& c : cases) {
        Load(R"({ "OneWayLevelDirection": ")" + c.direction + R"(", "PreventGoingBack": true, "ThresholdDistance": 5 })");
        std::vector<float> side;
        for (const engine::Vector3 position : c.heroPath) {
            MoveHero(position);
            engine.Tick(kDt);
            const Bounds& b = level->LevelBounds;
            side.push_back(c.direction == "Right" ? b.min.x : c.direction == "Left" ? b.max.x : c.direction == "Up" ? b.min.y : b.max.y);
        }
        EXPECT_EQ(side, c.side) << c.direction;
        // Exactly one coordinate moved.
        const Bounds& b = level->LevelBounds;
        // Each comparison counts as 1 when that coordinate still has its loaded value, so 5 of the
        // 6 means that only the side behind has moved.
        const int unchanged =
            (b.min.x == -100.f) + (b.max.x == 200.f) + (b.min.y == -10.f) + (b.max.y == 10.f) + (b.min.z == -1.f) + (b.max.z == 1.f);
        EXPECT_EQ(unchanged, 5) << c.direction;
    }
}

TEST_F(OneWayLevelManagerTest, ARespawnLetsTheSideBehindFollowTheHeroFromWhereItComesBack) {
    Load(R"({ "OneWayLevelDirection": "Right", "PreventGoingBack": true, "ThresholdDistance": 5 })");
    MoveHero({50, 0});
    engine.Tick(kDt);
    ASSERT_EQ(level->LevelBounds.min.x, 45.f);
    // Brought back at a checkpoint far behind the side: the side goes back with it.
    MoveHero({0, 0});
    // Raised after the hero has been moved, as the side restarts from where the hero stands: 0
    // minus 5 is -5. Without this event the side would stay at 45. The move to -20 shows that the
    // rule against going back holds again afterwards.
    GameEvent::Trigger(GameEventTypes::Respawn, level->Players.front().get());
    engine.Tick(kDt);
    EXPECT_EQ(level->LevelBounds.min.x, -5.f);
    MoveHero({-20, 0});
    engine.Tick(kDt);
    EXPECT_EQ(level->LevelBounds.min.x, -5.f);
}

TEST_F(OneWayLevelManagerTest, NothingFollowsTheHeroWhenPreventingGoingBackIsOffOrTheLevelHasNoDirection) {
    for (const char* fields :
         {R"({ "PreventGoingBack": false })", R"({ "OneWayLevelDirection": "None", "OneWayLevelAutoScrolling": true })"}) {
        Load(fields);
        MoveHero({50, 0});
        engine.Tick(kDt);
        EXPECT_EQ(level->LevelBounds, (Bounds{{-100, -10, -1}, {200, 10, 1}})) << fields;
    }
}

TEST_F(OneWayLevelManagerTest, AutoScrollingSlidesBothSidesAndTheSideBehindTheHeroKeepsTheScrolledPlace) {
    struct Case {
        std::string direction;
        Bounds after;
    };
    // 6 units a second for four frames of 0.25 s: 6 units; the hero stands far behind.
    const std::vector<Case> cases = {
        {"Right", {{-94, -10, -1}, {206, 10, 1}}},
        {"Left", {{-106, -10, -1}, {194, 10, 1}}},
        {"Up", {{-100, -4, -1}, {200, 16, 1}}},
        {"Down", {{-100, -16, -1}, {200, 4, 1}}},
    };
    for (const Case& c : cases) {
        OneWayLevelManager& oneWay = Load(R"({ "OneWayLevelDirection": ")" + c.direction + R"(", "PreventGoingBack": true })");
        // Switched on before the first frame, so all four frames scroll: 6 units a second times
        // 0.25 s is 1.5 units a frame.
        oneWay.SetOneWayLevelAutoScrolling(true);
        oneWay.SetOneWayLevelAutoScrollingSpeed(6.f);
        const bool horizontal = c.direction == "Right" || c.direction == "Left";
        const bool forwards = c.direction == "Right" || c.direction == "Up";
        // Places the hero 500 units out on the side it comes from, where following it would put
        // the side behind at or beyond that point. Following therefore changes nothing, and the
        // bounds show the scrolling alone.
        MoveHero(horizontal ? engine::Vector3{forwards ? -500.f : 500.f, 0} : engine::Vector3{0, forwards ? -500.f : 500.f});
        for (int frame = 0; frame < 4; ++frame) engine.Tick(kDt);
        EXPECT_EQ(level->LevelBounds, c.after) << c.direction;
    }
}

TEST_F(OneWayLevelManagerTest, TheOneOfTheCurrentLevelIsAMissingReferenceWithoutALevelManagerOrWithoutOneOnIt) {
    // No scene has been loaded yet, so there is no level manager. The bare level after it has a
    // manager but no one-way component, and ends in the same error.
    EXPECT_THROW(OneWayLevelManager::OfCurrentLevel(), engine::NullReferenceError);
    engine.scenes().LoadSceneFile(folder.Write(
        "bare.json", R"({ "scene": "Bare", "objects": [ { "name": "Level", "components": [ { "type": "LevelManager" } ] } ] })"));
    EXPECT_THROW(OneWayLevelManager::OfCurrentLevel(), engine::NullReferenceError);
    OneWayLevelManager& oneWay = Load("{}");
    EXPECT_EQ(&OneWayLevelManager::OfCurrentLevel(), &oneWay);
}

}  // namespace
}  // namespace framework
