/*
 * Follows a player's death through the level manager: the life lost, the pause before the
 * confirmation, the game over and what is saved. Build makes the level in code and clears the
 * event log, Die strikes the hero down, and Run moves time on in fixed steps. The tests then
 * compare the recorded events with exact lists, so an extra or early event fails as well. Respawn
 * delay and fade length are options because the race between them decides whether the confirmation
 * still comes after a game over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/BrannocHealth.h"
#include "flow/LevelManagerWithDeathConfirm.h"
#include "game/GameTypes.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/EventLog.h"
#include "platform/framework/level/LoadingSceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "progress/BrontovexProgressManager.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

using framework::Character;
using Strings = std::vector<std::string>;

// Tests name only the options that matter to them and leave the rest at these defaults. Designated
// initialisers have to follow the order of the fields here.
struct LevelOptions {
    int maximumLives = 3;
    int currentLives = 3;
    int players = 1;
    bool camera = true;
    float respawnDelay = 1.f;
    float fade = 0.5f;
    AdStates adState = AdStates::Normal;
    bool heroHealth = true;
};

// A level built in code: a game manager, a progress manager with one level, a camera, a hero
// template (a player with BrannocHealth and its shield child) and the level manager.
class LevelManagerWithDeathConfirmTest : public ::testing::Test {
protected:
    // The data path is redirected before a manager exists, so saves go to the temporary folder.
    // The game over scene must be in the scene list to be loadable, and an empty one is enough to
    // see that it became active.
    LevelManagerWithDeathConfirmTest() {
        engine::Application::SetPersistentDataPath(dataFolder.path());
        RegisterAllTypes(engine.registry());
        engine.scenes().list().Add("GameOver", sceneFolder.Write("GameOver.json", R"({"scene": "GameOver", "objects": []})"));
    }
    // The override belongs to the application and not to this fixture, so it has to be cleared or
    // it would carry over into later tests.
    ~LevelManagerWithDeathConfirmTest() override { engine::Application::ClearPersistentDataPathOverride(); }

    void Build(const LevelOptions& options) {
        // One game manager lives across the levels a test builds, as across scenes.
        gameManager = framework::GameManager::Instance();
        if (!gameManager) gameManager = &engine.CreateObject("GameManager").AddComponent<framework::GameManager>();
        gameManager->MaximumLives = options.maximumLives;
        gameManager->GameOverScene = "GameOver";
        progress = &MakeProgressManager(options.adState);
        // Set only after the progress manager exists, because a new one reads the saved lives into
        // the game manager and would overwrite this number.
        gameManager->CurrentLives = options.currentLives;
        if (options.camera) camera = &engine.CreateObject("Camera").AddComponent<framework::CameraController>();

        engine::GameObject& hero = engine.CreateObject("Hero");
        // The hero is only a template for the level manager to spawn players from, so it stays
        // inactive itself.
        hero.SetActive(false);
        engine::GameObject& shield = engine.CreateObject("Overshield", &hero);
        shield.SetActive(false);
        hero.AddComponent<Character>().CharacterType = Character::CharacterTypes::Player;
        if (options.heroHealth) {
            auto& health = hero.AddComponent<BrannocHealth>();
            health.InitialHealth = 3;
            // The shield is set as a scene file would set it, by id. The id must be declared
            // first, and RunFixups then turns the reference into the object.
            engine::LoadContext context("test", engine);
            context.DeclareId("shield", shield);
            engine::SceneLoader::ApplyFields(health, {{"overshield", {{"ref", "shield"}}}}, context);
            context.RunFixups();
        }

        engine::GameObject& object = engine.CreateObject("Level");
        // Kept inactive until the fields below are filled in, so the manager starts with its
        // players, delays and bounds in place.
        object.SetActive(false);
        level = &object.AddComponent<LevelManagerWithDeathConfirm>();
        // Two players means the same template listed twice.
        level->PlayerPrefabs.assign(static_cast<std::size_t>(options.players), hero);
        level->RespawnDelay = options.respawnDelay;
        level->OutroFadeDuration = options.fade;
        level->LevelBounds = {{0.f, 0.f, 0.f}, {50.f, 10.f, 0.f}};
        object.SetActive(true);
        // The first tick starts the level, after which Players holds the spawned hero that Hero()
        // returns.
        engine.Tick(dt);
        // Narrows the bounds from 50 to 20 after the start, so a test can see whether a death
        // restores the original ones.
        level->SetNewMaxLevelBounds({20.f, 10.f, 0.f});
        // Drops what starting the level recorded, so the lists in the tests begin with the death.
        events.Clear();
    }

    // Activated only once its level list and ad state are set. SavedCurrentLives uses it again to
    // force a fresh read of the save.
    BrontovexProgressManager& MakeProgressManager(AdStates adState) {
        engine::GameObject& object = engine.CreateObject("Progress");
        object.SetActive(false);
        auto& manager = object.AddComponent<BrontovexProgressManager>();
        manager.Scenes = {SceneProgress{"Level1", false, true, {false, false}}};
        manager.AdState = adState;
        object.SetActive(true);
        return manager;
    }

    // The lives as the save file has them: a new progress manager reads them into the game manager.
    int SavedCurrentLives() {
        // A number no test uses, so the value returned must come from the file. The call leaves a
        // second progress manager behind and changes the lives, so it belongs at the end of a
        // test.
        gameManager->CurrentLives = -99;
        MakeProgressManager(AdStates::Normal);
        return gameManager->CurrentLives;
    }

    Character& Hero() const { return *level->Players.at(0); }
    BrannocHealth& HeroHealth() const { return *Hero().GetComponent<BrannocHealth>(); }
    // 10 damage is more than the hero's 3 health, so one hit kills unless the shield takes it.
    void Die() { HeroHealth().Damage(10, nullptr, 0.f, 0.f); }
    // Run(1.f) makes 8 ticks of 0.125. That step is exact in binary, so the sum does not drift and
    // tests can count on the precise tick.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += dt) engine.Tick(dt);
    }
    // Leaves out LevelStart, so the expected lists hold only what follows from the death.
    std::vector<std::string> GameEvents() const {
        Strings types = events.GameEvents();
        std::erase(types, "LevelStart");
        return types;
    }

    static constexpr float dt = 0.125f;
    // Members are destroyed in reverse order, so the folders and both logs outlive the engine that
    // uses them.
    testing_support::TempFolder dataFolder;
    testing_support::TempFolder sceneFolder;
    engine::LogCapture log;
    framework::testing::EventLog events;
    engine::Engine engine;
    framework::GameManager* gameManager = nullptr;
    BrontovexProgressManager* progress = nullptr;
    framework::CameraController* camera = nullptr;
    LevelManagerWithDeathConfirm* level = nullptr;
};

TEST_F(LevelManagerWithDeathConfirmTest, ADeathWithLivesLeftCostsOneAndConfirmsAfterTheDelay) {
    Build({.currentLives = 2});
    const auto startedBefore = level->LevelStartTime();
    Die();
    EXPECT_TRUE(HeroHealth().IsDead());
    EXPECT_EQ(gameManager->CurrentLives, 1);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath"}));
    EXPECT_FALSE(camera->FollowsPlayer);

    // Seven ticks make 0.875 s, just short of the 1 s delay, and nothing new may have happened.
    // The eighth tick reaches it and brings the confirmation.
    Run(1.f - dt);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath"}));
    engine.Tick(dt);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath", "AfterDeathConfirm"}));
    EXPECT_EQ(events.Of("PointsEvent"), (std::vector<nlohmann::json>{{{"method", "Set"}, {"points", 0}}}));
    EXPECT_TRUE(camera->FollowsPlayer);
    EXPECT_EQ(level->LevelBounds, level->OriginalBounds());
    EXPECT_GE(level->LevelStartTime(), startedBefore);
    // The hero is not brought back: the retry screen decides.
    EXPECT_TRUE(HeroHealth().IsDead());
    EXPECT_TRUE(log.Lines().empty());
    // The lost life is in the save file too, so a restart does not give it back.
    EXPECT_EQ(SavedCurrentLives(), 1);
}

TEST_F(LevelManagerWithDeathConfirmTest, TheLastLifeEndsTheGameAtOnceAndLoadsTheGameOverScene) {
    Build({.currentLives = 1, .respawnDelay = 2.f, .fade = 0.5f});
    Die();
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath", "GameOver"}));
    EXPECT_EQ(progress->AdState, AdStates::NeedsToWatch);
    // The game over has already refilled the lives to the maximum of 3, and the last line finds
    // the same number in the save.
    EXPECT_EQ(gameManager->CurrentLives, 3);
    EXPECT_EQ(framework::LoadingSceneManager::Instance()->loadingScene(), "GameOver");

    // The game-over scene replaces the level before the delay is over: the routine ends with it.
    Run(3.f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "GameOver");
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath", "GameOver"}));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SavedCurrentLives(), 3);
}

TEST_F(LevelManagerWithDeathConfirmTest, AGameOverSceneSlowerThanTheDelayLetsTheConfirmationRunFirst) {
    // The reverse of the timing above: the delay ends at 0.5 s while the fade lasts 2 s. After 1 s
    // the confirmation has come and the old scene is still active, and after 2.5 s the new one has
    // taken over.
    Build({.currentLives = 1, .respawnDelay = 0.5f, .fade = 2.f});
    Die();
    Run(1.f);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath", "GameOver", "AfterDeathConfirm"}));
    EXPECT_NE(engine.scenes().activeScene().name(), "GameOver");
    Run(1.5f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "GameOver");
}

TEST_F(LevelManagerWithDeathConfirmTest, WithoutCountedLivesNothingIsLostAndTheGameGoesOn) {
    // A maximum of 0 means lives are not counted. The current 0 neither drops to -1 nor counts as
    // a game over.
    Build({.maximumLives = 0, .currentLives = 0});
    Die();
    Run(1.f);
    EXPECT_EQ(gameManager->CurrentLives, 0);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath", "AfterDeathConfirm"}));
}

TEST_F(LevelManagerWithDeathConfirmTest, WithTwoPlayersADeathStartsNoRoutine) {
    Build({.players = 2});
    Die();
    Run(3.f);
    // The death still costs a life, from 3 to 2. With more than one player, though, no
    // confirmation follows and the camera keeps following.
    EXPECT_EQ(gameManager->CurrentLives, 2);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath"}));
    EXPECT_TRUE(camera->FollowsPlayer);
}

TEST_F(LevelManagerWithDeathConfirmTest, ALevelWithoutACameraSkipsTheCameraSteps) {
    Build({.camera = false});
    Die();
    Run(1.f);
    EXPECT_EQ(GameEvents(), (Strings{"PlayerDeath", "AfterDeathConfirm"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelManagerWithDeathConfirmTest, APlayerWithoutAHealthIsIgnored) {
    Build({.heroHealth = false});
    // Calls the level manager directly, since Die() needs the health component this hero lacks.
    level->KillPlayer(&Hero());
    Run(2.f);
    EXPECT_EQ(gameManager->CurrentLives, 3);
    EXPECT_TRUE(GameEvents().empty());
}

TEST_F(LevelManagerWithDeathConfirmTest, TheHeroWearsTheOvershieldOnlyAfterAFullyWatchedVideo) {
    struct Case {
        AdStates state;
        bool shielded;
    };
    // Each round builds another level in the same engine, and the helpers then refer to the newest
    // one. The trace names the ad state in a failure.
    for (const Case c : {Case{AdStates::WatchedFullAd, true}, Case{AdStates::Normal, false}, Case{AdStates::NeedsToWatch, false}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)));
        Build({.adState = c.state});
        EXPECT_EQ(HeroHealth().HasOvershield(), c.shielded);
        EXPECT_EQ(Hero().gameObject().FindChild("Overshield")->activeSelf(), c.shielded);
        Die();
        // The shield absorbs the whole hit of 10 and leaves all 3 health. Without it the same hit
        // goes down to 0.
        EXPECT_EQ(HeroHealth().CurrentHealth, c.shielded ? 3 : 0);
    }
}

}  // namespace
}  // namespace brontovex
