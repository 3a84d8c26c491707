/*
 * Checks that resetting a scene's progress keeps its name and star count, and that its fields pass
 * to and from scene JSON by name.
 */
#include "progress/SceneProgress.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/LoadContext.h"
#include "platform/engine/scene/TypeBuilder.h"
#include "progress/AdStates.h"
#include "progress/StarFlagsField.h"

namespace brontovex {
namespace {

TEST(SceneProgressTest, ResetClearsTheFlagsAndStarsAndKeepsTheNameAndTheLength) {
    // Past 64 stars the flags spill out of the object.
    const std::vector<StarFlags> starSets = {{}, {true}, {true, false, true, true, false}, StarFlags(130, true)};
    for (const StarFlags& stars : starSets) {
        SceneProgress scene{"BrontovexLevel2", true, true, stars};
        scene.Reset();
        EXPECT_EQ(scene.SceneName, "BrontovexLevel2");
        EXPECT_FALSE(scene.LevelComplete);
        EXPECT_FALSE(scene.LevelUnlocked);
        // Equality includes the length: five stars must become five clear flags, not an empty
        // list.
        EXPECT_EQ(scene.CollectedStars, StarFlags(stars.size(), false));
    }
}

TEST(SceneProgressTest, ReadsFromSceneDataAsAnObjectOfItsFields) {
    engine::Engine engine;
    engine::LoadContext context("levels.json", engine);
    SceneProgress scene;
    // LevelComplete is left out of the JSON, so it keeps the false that `scene` started with.
    engine::FieldCodec<SceneProgress>::Read(
        scene, engine::Json::parse(R"({"SceneName": "BrontovexLevel1", "LevelUnlocked": true, "CollectedStars": [false, true]})"), context);
    EXPECT_EQ(scene, (SceneProgress{"BrontovexLevel1", false, true, {false, true}}));
    EXPECT_EQ(engine::FieldCodec<SceneProgress>::Write(scene)["CollectedStars"], engine::Json::parse("[false, true]"));
    // The enumeration is written as its name, so scene data does not depend on its numbers.
    EXPECT_EQ(engine::FieldCodec<AdStates>::Write(AdStates::WatchedFullAd), "WatchedFullAd");
}

}  // namespace
}  // namespace brontovex
