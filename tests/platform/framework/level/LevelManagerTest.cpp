/*
 * Drives a LevelManager in a small engine through the life of a level: making players, spawning,
 * checkpoints, death and game over, bounds, and the move to another scene. A typical test builds
 * the manager, ticks once so that the level starts, acts, and then compares the recorded events,
 * log texts and object states. Time is moved by engine.Tick and Run, so delays and fades can be
 * checked to the step. The checkpoints array is not in level order: index 1 is the first, at x 0,
 * and index 0 stands at x 20.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Time.h"
#include "platform/framework/feedbacks/FeedbackPlayer.h"
#include "platform/framework/level/LevelFixture.h"
#include "platform/framework/level/LoadingSceneManager.h"

namespace framework {
namespace {

using Strings = std::vector<std::string>;
using testing::RespawnJournal;

class LevelManagerTest : public testing::LevelFixture {};

TEST_F(LevelManagerTest, PlayersAreMadeFromTheTemplatesAndSpawnAtTheFirstCheckpoint) {
    engine::GameObject& notACharacter = engine.CreateObject("Crate");
    engine::GameObject& object = engine.CreateObject("Level");
    // The object is inactive while its fields are set, because activating it is what makes the
    // players: the checks below find them without a tick in between.
    object.SetActive(false);
    auto& manager = object.AddComponent<LevelManager>();
    // The crate takes index 0, so the error must name that index while the hero at index 1 is
    // still made.
    manager.PlayerPrefabs = {notACharacter, *heroTemplate};
    object.SetActive(true);

    ASSERT_EQ(manager.Players.size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (Strings{"Level: PlayerPrefabs[0] is not a character template, no player is made from it"}));
    Character& hero = Hero(manager);
    EXPECT_NE(&hero.gameObject(), heroTemplate);
    EXPECT_EQ(hero.PlayerID, "Player1");

    engine.Tick(0.1f);
    EXPECT_EQ(hero.transform().position().x, 0.f);
    EXPECT_EQ(manager.CurrentCheckPoint.get(), checkpoints[1]);
    EXPECT_EQ(camera->Target.get(), &hero.gameObject());
    EXPECT_EQ(events.GameEvents(), (Strings{"LevelStart"}));
}

TEST_F(LevelManagerTest, APointOfEntryComesBeforeTheCheckpoints) {
    engine::GameObject& door = engine.CreateObject("Door");
    // The hero would otherwise start at the first checkpoint, at x 0, so this position can only
    // come from the door.
    door.transform().set_position({33.f, 2.f, 0.f});
    engine::GameObject& object = engine.CreateObject("Level");
    object.SetActive(false);
    auto& manager = object.AddComponent<LevelManager>();
    manager.PlayerPrefabs = {heroTemplate};
    manager.PointOfEntry = door;
    object.SetActive(true);
    engine.Tick(0.1f);
    EXPECT_EQ(Hero(manager).transform().position(), door.transform().position());
}

// A respawnable belongs to the last checkpoint at or before its x. With checkpoints at 0 and 20, x
// 10 goes to 0 and x 25 to 20, while x -5 has none behind it and falls to the first. The one at x
// 40 hears nothing, since neither respawn happens at its checkpoint.
TEST_F(LevelManagerTest, RespawnablesBelongToTheCheckpointAtOrBehindThem) {
    RespawnJournal& beforeAll = MakeRespawnable("BeforeAll", -5.f);
    RespawnJournal& first = MakeRespawnable("First", 10.f);
    RespawnJournal& second = MakeRespawnable("Second", 25.f, false);
    RespawnJournal& onThird = MakeRespawnable("OnThird", 40.f);
    LevelManager& manager = MakeLevelManager();
    engine.Tick(0.1f);

    manager.RespawnAtCurrentCheckpoint();
    manager.SetCurrentCheckpoint(checkpoints[0]);
    manager.RespawnAtCurrentCheckpoint();
    EXPECT_EQ(beforeAll.respawns, (Strings{"Checkpoint0"}));
    EXPECT_EQ(first.respawns, (Strings{"Checkpoint0"}));
    EXPECT_EQ(second.respawns, (Strings{"Checkpoint20"}));
    EXPECT_TRUE(onThird.respawns.empty());
    EXPECT_EQ(Hero(manager).transform().position().x, 20.f);
    EXPECT_EQ(events.GameEvents(), (Strings{"LevelStart", "Respawn", "Respawn"}));
}

TEST_F(LevelManagerTest, APlayerWalkingIntoACheckpointMakesItCurrentButNeverOneBehindAndOnlyThenItsFeedbacksPlay) {
    std::vector<const FeedbackPlayer*> reached;
    reached.reserve(checkpoints.size());
    // The feedback players are collected in the order of checkpoints, so that index i of
    // playCounts speaks of checkpoints[i].
    for (CheckPoint* checkpoint : checkpoints) {
        FeedbackPlayer& feedbacks = checkpoint->gameObject().AddComponent<FeedbackPlayer>();
        checkpoint->ReachedFeedbacks = feedbacks;
        reached.push_back(&feedbacks);
    }
    const auto playCounts = [&reached] {
        std::vector<int> counts;
        counts.reserve(reached.size());
        for (const FeedbackPlayer* feedbacks : reached) counts.push_back(feedbacks->playCount());
        return counts;
    };
    LevelManager& manager = MakeLevelManager();
    engine.Tick(0.1f);
    engine::Collider2D& heroCollider = *Hero(manager).GetComponent<engine::Collider2D>();
    checkpoints[1]->OnTriggerEnter2D(heroCollider);
    EXPECT_EQ(playCounts(), (std::vector<int>{0, 0, 0})) << "the first checkpoint is current from the start";
    checkpoints[2]->OnTriggerEnter2D(heroCollider);
    EXPECT_EQ(manager.CurrentCheckPoint.get(), checkpoints[2]);
    checkpoints[2]->OnTriggerEnter2D(heroCollider);
    checkpoints[0]->OnTriggerEnter2D(heroCollider);
    EXPECT_EQ(manager.CurrentCheckPoint.get(), checkpoints[2]);
    EXPECT_EQ(playCounts(), (std::vector<int>{0, 0, 1})) << "once when reached, never again, never for one behind";

    engine::GameObject& raptor = engine.CreateObject("Raptor");
    raptor.AddComponent<Character>();
    // Going back to x 0 puts checkpoints[0] ahead again. If it is still not taken, the reason is
    // who walked in, a Character that is not one of the manager's players, and not where the
    // checkpoint stands.
    manager.CurrentCheckPoint = checkpoints[1];
    checkpoints[0]->OnTriggerEnter2D(raptor.AddComponent<engine::BoxCollider2D>());
    EXPECT_EQ(manager.CurrentCheckPoint.get(), checkpoints[1]);
    EXPECT_EQ(playCounts(), (std::vector<int>{0, 0, 1}));
}

TEST_F(LevelManagerTest, ADeathCostsALifeAndTheHeroComesBackAfterTheDelay) {
    gameManager->MaximumLives = gameManager->CurrentLives = 3;
    LevelManager& manager = MakeLevelManager(1.f);
    engine.Tick(0.125f);
    // The bounds and the checkpoint are changed first, so that the respawn has something to
    // restore and a place other than the start to use.
    manager.SetNewMinLevelBounds({30.f, -5.f, -1.f});
    manager.SetCurrentCheckpoint(checkpoints[0]);
    events.Clear();

    HeroHealth(manager).Damage(5, nullptr, 0.f, 0.f);
    EXPECT_TRUE(HeroHealth(manager).IsDead());
    EXPECT_EQ(gameManager->CurrentLives, 2);
    EXPECT_EQ(events.Summary(), (Strings{"DamageTakenEvent", "PlayerDeath"}));
    EXPECT_FALSE(camera->FollowsPlayer);

    // The respawn delay is 1 second: after 0.875 the hero is still dead, and the next 0.125
    // completes it. These fractions are exact in binary, so rounding cannot shift the respawn by a
    // step.
    Run(0.875f);
    EXPECT_TRUE(HeroHealth(manager).IsDead());
    engine.Tick(0.125f);
    EXPECT_FALSE(HeroHealth(manager).IsDead());
    EXPECT_EQ(HeroHealth(manager).CurrentHealth, 3);
    EXPECT_TRUE(camera->FollowsPlayer);
    EXPECT_EQ(Hero(manager).transform().position().x, 20.f);
    EXPECT_EQ(manager.LevelBounds, manager.OriginalBounds());
    EXPECT_EQ(events.Summary(), (Strings{"DamageTakenEvent", "PlayerDeath", "Respawn", "PointsEvent"}));
    EXPECT_EQ(events.Of("PointsEvent")[0], (nlohmann::json{{"method", "Set"}, {"points", 0}}));
}

TEST_F(LevelManagerTest, TheLastLifeEndsTheGameAndLoadsTheGameOverScene) {
    AddScene("GameOver");
    gameManager->MaximumLives = 3;
    gameManager->CurrentLives = 1;
    gameManager->GameOverScene = "GameOver";
    LevelManager& manager = MakeLevelManager(5.f);
    engine.Tick(0.125f);
    events.Clear();
    HeroHealth(manager).Damage(5, nullptr, 0.f, 0.f);
    EXPECT_EQ(events.GameEvents(), (Strings{"PlayerDeath", "GameOver"}));
    // Half a second is far below the 5 second respawn delay, so the game over scene does not wait
    // for it. The manager goes with the scene it belonged to.
    Run(0.5f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "GameOver");
    EXPECT_FALSE(LevelManager::HasInstance());
}

TEST_F(LevelManagerTest, TheLevelBoundsChangeOneCornerAtATimeAndTheAreaFollows) {
    engine::GameObject& area = engine.CreateObject("BoundsArea");
    area.transform().set_position({5.f, 0.f, 0.f});
    auto& box = area.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    LevelManager& manager = MakeLevelManager();
    manager.BoundsCollider = box;
    manager.SetNewMinLevelBounds({0.f, -2.f, -1.f});
    EXPECT_EQ(manager.LevelBounds, (Bounds{{0.f, -2.f, -1.f}, {60.f, 5.f, 1.f}}));
    manager.SetNewMaxLevelBounds({20.f, 4.f, 1.f});
    EXPECT_EQ(manager.LevelBounds, (Bounds{{0.f, -2.f, -1.f}, {20.f, 4.f, 1.f}}));
    // From (0, -2) to (20, 4) the size is 20 by 6 and the centre (10, 1). The offset is relative
    // to the area's object at x 5, which gives (5, 1).
    EXPECT_EQ(box.size, (engine::Vector2{20.f, 6.f}));
    EXPECT_EQ(box.offset, (engine::Vector2{5.f, 1.f}));
    manager.ResetLevelBoundsToOriginalBounds();
    EXPECT_EQ(manager.LevelBounds, (Bounds{{-10.f, -5.f, -1.f}, {60.f, 5.f, 1.f}}));
    EXPECT_EQ(box.size, (engine::Vector2{70.f, 10.f}));
}

TEST_F(LevelManagerTest, GoingToALevelRaisesTheEndEventsAndLoadsItAfterTheFadeEvenWhilePaused) {
    AddScene("Next");
    LevelManager& manager = MakeLevelManager();
    engine.Tick(0.125f);
    gameManager->Pause(PauseMethods::NoPauseMenu);
    events.Clear();
    manager.GotoLevel("Next");
    EXPECT_EQ(events.Summary(), (Strings{"LevelEnd", "Named:Save"}));
    // At 0.375 seconds the fade is past half and the old scene is still active; 0.625 in total is
    // enough to finish it. The pause does not hold the fade up.
    Run(0.375f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Untitled");
    EXPECT_GT(LoadingSceneManager::Instance()->FadeAlpha, 0.5f);
    Run(0.25f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Next");
}

TEST_F(LevelManagerTest, ALevelNotInTheSceneListIsRefusedAndNothingIsRaised) {
    LevelManager& manager = MakeLevelManager();
    engine.Tick(0.125f);
    events.Clear();
    manager.GotoLevel("Nowhere");
    // Two seconds are enough for a fade to end, so a load started in spite of the refusal would
    // show here.
    Run(2.f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (Strings{"Scene 'Nowhere' couldn't be loaded because it is not in the scene list"}));
    EXPECT_TRUE(events.Summary().empty());
    EXPECT_TRUE(LevelManager::HasInstance());
}

TEST_F(LevelManagerTest, ASecondSceneAskedForDuringTheFadeIsRefused) {
    AddScene("GameOver");
    AddScene("Level2");
    EXPECT_TRUE(LoadingSceneManager::LoadScene("GameOver", 0.5f));
    // Asking for no fade does not let the second request overtake the one under way, and it is not
    // queued either: GameOver is the active scene afterwards.
    EXPECT_FALSE(LoadingSceneManager::LoadScene("Level2", 0.f));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (Strings{"LoadingScreen: already loading 'GameOver', 'Level2' is not loaded"}));
    Run(1.f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "GameOver");
    // Once the first load has ended a new one is accepted, and with a fade of 0 one tick is
    // enough.
    EXPECT_TRUE(LoadingSceneManager::LoadScene("Level2", 0.f));
    engine.Tick(0.125f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Level2");
}

}  // namespace
}  // namespace framework
