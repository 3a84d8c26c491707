/*
 * Checks which object the virtual camera follows when a level starts and after game events. The
 * fixture loads a level with two players, and the tests then reorder the player list or move the
 * camera to a stray object before triggering an event, so that a reassignment can be told from no
 * reaction.
 */
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraManager.h"
#include "engagement/ArenaFixture.h"
#include "platform/engine/core/Log.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/level/LevelManager.h"
#include "platform/packages/camerarig/VirtualCamera.h"

namespace brontovex {
namespace {

using framework::GameEventTypes;

// A level with two player templates (so two players), a rig camera with the camera manager, and
// a stray object the camera can be pointed at.
class CameraManagerTest : public ArenaFixture {
protected:
    // The list becomes the level's PlayerPrefabs, and its order decides who is first: red, then
    // blue. The templates are inactive, and passing "[]" gives a level without players.
    void LoadLevel(const std::string& players = R"([ { "ref": "red" }, { "ref": "blue" } ])") {
        Load(
            R"({ "id": "red", "name": "Red", "active": false, "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } } ] },
                { "id": "blue", "name": "Blue", "active": false, "components": [ { "type": "Character", "fields": { "CharacterType": "Player" } } ] },
                { "id": "rig", "name": "Rig", "components": [ { "type": "VirtualCamera" }, { "type": "CameraManager" } ] },
                { "id": "stray", "name": "Stray" })",
            "{}", R"({ "PlayerPrefabs": )" + players + " }");
        Frames(1);
    }
    camerarig::VirtualCamera& Camera() { return Get<camerarig::VirtualCamera>("rig"); }
    engine::GameObject* Player(std::size_t i) { return &Level().Players.at(i)->gameObject(); }
};

TEST_F(CameraManagerTest, FollowsTheFirstPlayerFromTheStart) {
    LoadLevel();
    ASSERT_EQ(Level().Players.size(), 2u);
    EXPECT_EQ(Camera().FollowTarget(), Player(0));
}

TEST_F(CameraManagerTest, SwitchSwapAndRespawnPointTheCameraAtTheFirstPlayerAndOtherEventsDoNot) {
    LoadLevel();
    struct Case {
        GameEventTypes type;
        bool assigns;
    };
    for (const Case c :
         {Case{GameEventTypes::CharacterSwitch, true}, Case{GameEventTypes::CharacterSwap, true}, Case{GameEventTypes::Respawn, true},
          Case{GameEventTypes::LevelStart, false}, Case{GameEventTypes::PlayerDeath, false}, Case{GameEventTypes::Pause, false},
          Case{GameEventTypes::AfterDeathConfirm, false}}) {
        // Moves the camera off the first player before every event. Otherwise it would be on the
        // expected target already, and an ignored event would look like a handled one.
        Camera().SetFollowTarget(&Object("stray"));
        framework::GameEvent::Trigger(c.type);
        EXPECT_EQ(Camera().FollowTarget(), c.assigns ? Player(0) : &Object("stray")) << engine::EnumName(c.type);
    }
}

TEST_F(CameraManagerTest, ASwapFollowsTheCharacterNowFirstAndADisabledManagerHearsNothing) {
    LoadLevel();
    // Only the order in the list changes. The camera must therefore read the first entry when the
    // event arrives and not remember the player it began with.
    std::swap(Level().Players[0], Level().Players[1]);
    framework::GameEvent::Trigger(GameEventTypes::CharacterSwap);
    EXPECT_EQ(Camera().FollowTarget()->name(), "Blue");

    Get<CameraManager>("rig").set_enabled(false);
    // Red is first again, so a manager that still listened would turn the camera to Red; staying
    // on Blue shows that it heard nothing.
    std::swap(Level().Players[0], Level().Players[1]);
    framework::GameEvent::Trigger(GameEventTypes::CharacterSwitch);
    EXPECT_EQ(Camera().FollowTarget()->name(), "Blue");
}

TEST_F(CameraManagerTest, WithNoPlayerTheTargetStaysAndAWarningSaysWhy) {
    // The capture starts before the level loads, because the warning is given during the load and
    // its first frame.
    engine::LogCapture log;
    LoadLevel("[]");
    EXPECT_EQ(Camera().FollowTarget(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Rig: the level has no player for the camera to follow"));
}

}  // namespace
}  // namespace brontovex
