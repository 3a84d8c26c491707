/*
 * Loads a small level for each entry of a table and checks that a bad number is refused with an
 * error naming its place. Each entry gives a component, a field and a value, which are spliced
 * into a scene with one object, written to a temporary folder and loaded by a fresh engine. The
 * message of the SceneDataError is then searched for the file, object, component and field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/FrameworkTypes.h"
#include "support/TempFolder.h"

namespace framework {
namespace {

// The numbers a controller, its abilities and an AI brain read from level data are refused
// when they are not finite or out of range, at the field that holds them.
TEST(FieldRangesTest, ANumberOutOfItsRangeIsALoadErrorAtItsField) {
    const struct {
        const char* component;
        const char* field;
        // Kept as text and pasted unquoted into the JSON, so 1e39, too large for a float, reaches
        // the loader as written.
        const char* value;
    } cases[] = {
        {"PlatformerController", "Gravity", "1e9"},
        {"PlatformerController", "MaximumSlopeAngle", "90"},
        {"PlatformerController", "MaximumSlopeAngle", "-1"},
        {"PlatformerController", "MaximumFallSpeed", "-5"},
        {"PlatformerController", "DropThroughDuration", "1e39"},
        {"CharacterHorizontalMovement", "WalkSpeed", "1e6"},
        {"CharacterRun", "RunSpeed", "-1e6"},
        {"CharacterFly", "FlySpeed", "1e6"},
        {"CharacterJump", "JumpHeight", "-1"},
        {"AIBrain", "ActionsFrequency", "-0.5"},
        {"AIBrain", "DecisionFrequency", "1e5"},
        {"AIActionPatrol", "HoleDetectionRaycastLength", "-1"},
        {"AIActionMoveTowardsTarget", "MinimumDistance", "-1"},
        {"AIDecisionDetectTargetRadius", "Radius", "1e7"},
        {"AIDecisionDistanceToTarget", "Distance", "-3"},
        {"AIDecisionTimeInState", "AfterTimeMax", "-1"},
    };
    for (const auto& c : cases) {
        engine::Engine engine;
        RegisterFrameworkTypes(engine.registry());
        testing_support::TempFolder folder;
        const auto file = folder.Write("level.json", std::string(R"({ "scene": "Ranges", "objects": [ { "name": "Raptor", "components": [
            { "type": "Character" }, { "type": ")") + c.component +
                                                         R"(", "fields": { ")" + c.field + "\": " + c.value + " } } ] } ] }");
        // Stays empty when the load succeeds, so a value that is accepted fails the check below
        // just as a wrong message does.
        std::string error;
        try {
            engine.scenes().LoadSceneFile(file);
        } catch (const engine::SceneDataError& e) {
            error = e.what();
        }
        EXPECT_THAT(error, ::testing::HasSubstr(std::string("level.json: Raptor: ") + c.component + "." + c.field))
            << c.component << "." << c.field << " = " << c.value;
    }
}

}  // namespace
}  // namespace framework
