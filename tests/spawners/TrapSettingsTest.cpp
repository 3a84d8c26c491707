/*
 * Loads a one-object level for each bad setting and checks that loading throws a SceneDataError
 * naming the object, component, field, value and allowed range. The refusal happens during the
 * load, so no frame is run and the arena does not become the active scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/SceneDataError.h"
#include "platform/engine/scene/SceneManager.h"
#include "spawners/TrapFixture.h"

namespace brontovex {
namespace {

class TrapSettingsTest : public TrapFixture {};

TEST_F(TrapSettingsTest, ATimeSpeedPathPointOrSizeOutOfRangeIsRefusedWhenTheLevelLoadsNamingItsField) {
    // Square brackets include the limit and a round one leaves it out: a Speed of 0 would be
    // allowed by [0, 1000], but a collider size of 0 is refused by (0, 10000]. For a path the
    // message also gives the index, so PathElements[1] is the second point.
    const struct {
        std::string component;
        std::string error;
    } cases[] = {
        {R"({ "type": "MovingPlatform", "fields": { "Speed": -1 } })", "Thing: MovingPlatform.Speed: Speed -1 is outside [0, 1000]"},
        {R"({ "type": "MovingPlatform", "fields": { "Speed": 1e30 } })", "Thing: MovingPlatform.Speed: Speed 1e+30 is outside [0, 1000]"},
        {R"({ "type": "MovingPlatform", "fields": { "PathElements": [[0, 0, 0], [0, 2e5, 0]] } })",
         "Thing: MovingPlatform.PathElements: PathElements[1] [0, 2e+05, 0] is outside ±1e+05"},
        {R"({ "type": "Bomb", "fields": { "TimeBeforeExplosion": -2 } })",
         "Thing: Bomb.TimeBeforeExplosion: TimeBeforeExplosion -2 is outside [0, 1e+06]"},
        {R"({ "type": "BombWithExplosion", "fields": { "DamageAreaActiveDuration": 1e7 } })",
         "Thing: BombWithExplosion.DamageAreaActiveDuration: DamageAreaActiveDuration 1e+07 is outside [0, 1e+06]"},
        {R"({ "type": "BombWithExplosion", "fields": { "TimeBeforeFlicker": -0.5 } })",
         "Thing: BombWithExplosion.TimeBeforeFlicker: TimeBeforeFlicker -0.5 is outside [0, 1e+06]"},
        {R"({ "type": "RaiseFloor", "fields": { "transitionTime": -1 } })",
         "Thing: RaiseFloor.transitionTime: transitionTime -1 is outside [0, 10000]"},
        {R"({ "type": "CharacterRunAttack", "fields": { "runAttackColliderSize": [0, 1] } })",
         "Thing: CharacterRunAttack.runAttackColliderSize: runAttackColliderSize [0, 1] is outside (0, 10000]"},
    };
    for (const auto& c : cases) {
        // Stays empty if the load throws nothing, and the searches below then fail, so an accepted
        // bad value is caught as well.
        std::string error;
        try {
            Load(R"({ "id": "thing", "name": "Thing", "components": [ )" + c.component + " ] }");
        } catch (const engine::SceneDataError& e) {
            error = e.what();
        }
        // The message is searched rather than compared whole, because it also carries the file
        // name.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.component << "\n  gave: " << error;
        EXPECT_NE(error.find("arena.json"), std::string::npos) << "the file is named";
        EXPECT_NE(engine.scenes().activeScene().name(), "Arena") << "nothing is loaded";
    }
}

}  // namespace
}  // namespace brontovex
