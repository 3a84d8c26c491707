/*
 * Builds small scenes from JSON text, loads them through the fixture and checks how stars and
 * level entries follow the progress manager's level list. A test that needs its own progress
 * writes the save file first, then adds the scene, loads it and ticks once before asserting. The
 * helpers that write object ids and the lookups by id share one naming scheme, prefix plus index,
 * so they have to change together.
 */
#include <gtest/gtest.h>

#include "ScreenObjects.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/framework/characters/Character.h"
#include "progress/BrontovexProgressManagerFixture.h"
#include "progress/BrontovexStar.h"

namespace brontovex {
namespace {

// BrontovexLevel1 has three stars, the second collected in the fixture's level list.
class LevelStarsTest : public BrontovexProgressManagerFixture {
protected:
    // The id serves twice: StarObject(2) makes an object found as "star2" whose StarID is 2, the
    // index into the level's star flags.
    static std::string StarObject(int id) {
        const std::string n = std::to_string(id);
        return R"({ "id": "star)" + n + R"(", "name": "Star)" + n +
               R"(", "components": [ { "type": "BoxCollider2D", "fields": { "isTrigger": true } },
            { "type": "BrontovexStar", "fields": { "StarID": )" +
               n + " } } ] }";
    }
    // Each image starts half grey, a colour that is neither the on nor the off tint, so an image
    // nobody tinted can be told apart. The prefix keeps ids unique when several entries share a
    // scene.
    static std::string Images(const std::string& prefix, int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({ "id": ")" + prefix + std::to_string(i) +
                    R"(", "name": "S", "components": [ { "type": "UIImage", "fields": { "color": [0.5, 0.5, 0.5, 1] } } ] })";
        return list;
    }
    // Takes the same prefix and count as Images, or the references name objects that don't exist.
    // Refs("a", 2) lists a0 then a1, and that order decides which star each image shows.
    static std::string Refs(const std::string& prefix, int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({ "ref": ")" + prefix + std::to_string(i) + R"(", "component": "UIImage" })";
        return "[" + list + "]";
    }
    bool Shown(const std::string& id) { return engine::Deref(engine.scenes().activeScene().FindById(id)).activeSelf(); }
    // The lookups are dereferenced unchecked, so the id must belong to a loaded object with a
    // UIImage.
    engine::Color Tint(const std::string& id) { return engine.scenes().activeScene().FindById(id)->GetComponent<engine::UIImage>()->color; }

    // These repeat the StarOnColor and StarOffColor numbers in the selection test's JSON, and
    // kUntouched repeats the colour in Images; the comparisons are exact.
    static constexpr engine::Color kOn{1.f, 0.9f, 0.2f, 1.f};
    static constexpr engine::Color kOff{0.2f, 0.2f, 0.2f, 1.f};
    static constexpr engine::Color kUntouched{0.5f, 0.5f, 0.5f, 1.f};
};

TEST_F(LevelStarsTest, StarsCollectedOnAnEarlierRunHideWhenTheLevelStartsAndOutOfRangeIdsNeverDo) {
    // Three flags, true, false, true: stars 0 and 2 must hide, star 1 must stay, and id 3 lies one
    // past the end.
    WriteSaveFile(SavedProgress(3, AdStates::Normal, {SceneProgress{"BrontovexLevel1", false, true, StarFlags{true, false, true}}}));
    AddScene("BrontovexLevel1", StarObject(0) + ", " + StarObject(1) + ", " + StarObject(2) + ", " + StarObject(3));
    Load("BrontovexLevel1");
    Tick(1);
    EXPECT_FALSE(Shown("star0"));
    EXPECT_TRUE(Shown("star1"));
    EXPECT_FALSE(Shown("star2"));
    EXPECT_TRUE(Shown("star3")) << "a star beyond the level's flags is not hidden";
}

TEST_F(LevelStarsTest, AStarOfALevelMissingFromTheLevelListSaysSoAndStaysInPlay) {
    // Capturing starts before the scene loads, so messages from loading count too.
    engine::LogCapture log;
    AddScene("BrontovexLevel9", StarObject(0));
    BrontovexProgressManager& progress = Load("BrontovexLevel9");
    Tick(1);
    EXPECT_TRUE(Shown("star0"));
    const std::string path = engine::Deref(engine.scenes().activeScene().FindById("star0")).Path();
    // The whole list is compared, so a second error would fail the test as well as a different
    // text.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{path + ": the scene 'BrontovexLevel9' is not in the progress manager's level list, so star 0 "
                                              "cannot tell whether it was collected; it stays in play"});
    // Asking about the unknown level must not have added it to the list.
    EXPECT_EQ(progress.GetScene("BrontovexLevel9"), nullptr);
}

TEST_F(LevelStarsTest, APlayerPickingAStarFlagsItCountsItAndHidesIt) {
    AddScene("BrontovexLevel1", StarObject(0));
    BrontovexProgressManager& progress = Load("BrontovexLevel1");
    Tick(1);
    EXPECT_EQ(progress.CurrentStars, 1.f) << "the fixture's level has its second star";
    engine::GameObject& star = engine::Deref(engine.scenes().activeScene().FindById("star0"));

    engine::GameObject& enemy = engine.CreateObject("Raptor");
    enemy.AddComponent<framework::Character>();
    engine::Collider2D& enemyBody = enemy.AddComponent<engine::BoxCollider2D>();
    // The trigger method is called directly, so the outcome doesn't depend on physics steps or on
    // where the bodies stand.
    star.GetComponent<BrontovexStar>()->OnTriggerEnter2D(enemyBody);
    EXPECT_TRUE(star.activeSelf()) << "only a player picks stars";

    engine::GameObject& hero = engine.CreateObject("Hero");
    // The type is set before the trigger call; it is what sets the hero apart from the raptor,
    // which keeps the default.
    hero.AddComponent<framework::Character>().CharacterType = framework::Character::CharacterTypes::Player;
    star.GetComponent<BrontovexStar>()->OnTriggerEnter2D(hero.AddComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(star.activeSelf());
    EXPECT_EQ(progress.CurrentStars, 2.f);
    EXPECT_TRUE(progress.GetScene("BrontovexLevel1")->CollectedStars[0]);
}

TEST_F(LevelStarsTest, TheSelectionScreenTintsExactlyTheCollectedStarsOfEachLevel) {
    WriteSaveFile(SavedProgress(3, AdStates::Normal,
                                {SceneProgress{"BrontovexLevel1", true, true, StarFlags{true, false, true}},
                                 SceneProgress{"BrontovexLevel2", false, true, StarFlags{true, true}}}));
    // The entry's images are its children and its Stars field refers to them by id, both built
    // from one prefix and count.
    auto entry = [](const std::string& id, const std::string& scene, const std::string& prefix, int count) {
        return R"({ "id": ")" + id + R"(", "name": ")" + id + R"(", "components": [ { "type": "BrontovexAdventureLevel", "fields": {
            "SceneName": ")" +
               scene + R"(", "Stars": )" + Refs(prefix, count) +
               R"(, "StarOnColor": [1, 0.9, 0.2, 1], "StarOffColor": [0.2, 0.2, 0.2, 1] } } ],
            "children": [ )" +
               Images(prefix, count) + " ] }";
    };
    // The third entry names a level that the save above doesn't list.
    AddScene("BrontovexLevelSelection", entry("one", "BrontovexLevel1", "a", 3) + ", " + entry("two", "BrontovexLevel2", "b", 2) + ", " +
                                            entry("unknown", "BrontovexLevel9", "c", 1));
    Load("BrontovexLevelSelection");
    Tick(1);
    EXPECT_EQ(Tint("a0"), kOn);
    EXPECT_EQ(Tint("a1"), kOff);
    EXPECT_EQ(Tint("a2"), kOn);
    EXPECT_EQ(Tint("b0"), kOn);
    EXPECT_EQ(Tint("b1"), kOn);
    EXPECT_EQ(Tint("c0"), kUntouched) << "a level not in the list leaves its images as they are";
}

}  // namespace
}  // namespace brontovex
