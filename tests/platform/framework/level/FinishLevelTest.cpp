/*
 * Moves characters onto a trigger box and checks which of them completes the level. The fixture
 * puts the finish at the origin, and each walker starts clear of it at x = 10; a test runs a frame
 * with the walker there, then moves it and runs another so that the engine notices the contact.
 * The outcome is read from the game events alone.
 */
#include "platform/framework/level/FinishLevel.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/EventLog.h"

namespace framework {
namespace {

class FinishLevelTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so finishObject and its FinishLevel
    // already exist here. The box is 1 wide and reaches from x = -0.5 to 0.5.
    FinishLevelTest() {
        auto& box = finishObject.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {1.f, 6.f};
        box.OnValidate();
    }

    // A character away from the finish, moved onto it by the test.
    engine::GameObject& Walker(const char* name, Character::CharacterTypes type) {
        engine::GameObject& object = engine.CreateObject(name);
        object.transform().set_position({10.f, 0.f, 0.f});
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        // Kinematic, so the walker stays where the test puts it and doesn't fall between frames.
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        body.OnValidate();
        object.AddComponent<engine::BoxCollider2D>();
        object.AddComponent<Character>().CharacterType = type;
        object.AddComponent<Health>();
        return object;
    }
    void MoveAndStep(engine::GameObject& object, float x) {
        object.transform().set_position({x, 0.f, 0.f});
        engine.Tick(1.f / 60.f);
    }

    engine::Engine engine;
    engine::GameObject& finishObject = engine.CreateObject("LevelEnd");
    FinishLevel& finish = finishObject.AddComponent<FinishLevel>();
    testing::EventLog events;
};

TEST_F(FinishLevelTest, TheFirstPlayerToWalkInCompletesTheLevelOnceOnly) {
    engine::GameObject& hero = Walker("Hero", Character::CharacterTypes::Player);
    // A frame away from the finish comes first, so the move after it is an entry and not an
    // overlap that was there from the start.
    engine.Tick(1.f / 60.f);
    MoveAndStep(hero, 0.f);
    ASSERT_EQ(events.GameEvents(), std::vector<std::string>{"LevelComplete"});
    EXPECT_EQ(events.Of("GameEvent")[0]["character"], "Hero");
    // Leaving and coming back makes a second entry, which must not add a second LevelComplete.
    MoveAndStep(hero, 10.f);
    MoveAndStep(hero, 0.f);
    EXPECT_EQ(events.GameEvents(), std::vector<std::string>{"LevelComplete"});
}

TEST_F(FinishLevelTest, AnEnemyOrADeadHeroDoesNotFinishTheLevel) {
    engine::GameObject& raptor = Walker("Raptor", Character::CharacterTypes::AI);
    engine::GameObject& hero = Walker("Hero", Character::CharacterTypes::Player);
    engine.Tick(1.f / 60.f);
    MoveAndStep(raptor, 0.f);
    // Its collider stays on, so only the finish itself can refuse it.
    hero.GetComponent<Health>()->CollisionsOffOnDeath = false;
    // Kill is called directly and needs no level manager. The empty list at the end also shows
    // that this death raises no game event of its own.
    hero.GetComponent<Health>()->Kill();
    MoveAndStep(hero, 0.f);
    EXPECT_TRUE(events.GameEvents().empty());
}

}  // namespace
}  // namespace framework
