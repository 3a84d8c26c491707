/*
 * Carries a level through spawning and death. KillPlayer takes the life and announces the death,
 * then SoloModeRestart reads the reduced life count, waits, resets the level's values and raises
 * AfterDeathConfirm, which BrontovexGUIManager answers with the retry screen and a pause.
 */
#include "flow/LevelManagerWithDeathConfirm.h"

#include "abilities/BrannocHealth.h"
#include "platform/engine/core/Errors.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/PointsEvent.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/LoadingSceneManager.h"
#include "platform/framework/managers/GameManager.h"
#include "progress/BrontovexProgressManager.h"

namespace brontovex {

using framework::GameEvent;
using framework::GameEventTypes;
using framework::GameManager;

void LevelManagerWithDeathConfirm::SpawnSingleCharacter() {
    const AdStates adState = engine::Deref(BrontovexProgressManager::Instance()).AdState;
    BrannocHealth& health = engine::Deref(FirstPlayer().GetComponent<BrannocHealth>());
    // The shield is set both ways, so a state left from an earlier spawn does not carry over.
    if (adState == AdStates::WatchedFullAd) health.TurnOnOvershield();
    else health.TurnOffOvershield();
    RegularSpawnSingleCharacter();
}

void LevelManagerWithDeathConfirm::KillPlayer(framework::Character* player) {
    framework::Health* health = engine::Deref(player).GetComponent<framework::Health>();
    if (!health) return;
    health->Kill();
    GameManager& gameManager = engine::Deref(GameManager::Instance());
    // A MaximumLives of 0 means lives are not counted. The life is taken before PlayerDeath is
    // raised, so listeners see the new count.
    if (gameManager.MaximumLives > 0) gameManager.LoseLife();
    GameEvent::Trigger(GameEventTypes::PlayerDeath, player);
    if (Players.size() <= 1) StartCoroutine(SoloModeRestart());
}

engine::Routine LevelManagerWithDeathConfirm::SoloModeRestart() {
    if (PlayerPrefabs.empty()) co_return;
    // Losing the last of 3 lives leaves CurrentLives at 0 and enters this branch. There is no
    // return in it: the delay and the resets below still run.
    if (const GameManager& gameManager = engine::Deref(GameManager::Instance());
        gameManager.MaximumLives > 0 && gameManager.CurrentLives <= 0) {
        GameEvent::Trigger(GameEventTypes::GameOver);
        if (!gameManager.GameOverScene.empty()) framework::LoadingSceneManager::LoadScene(gameManager.GameOverScene, OutroFadeDuration);
    }
    if (framework::CameraController* camera = LevelCameraController.get()) camera->FollowsPlayer = false;
    co_await engine::WaitForSeconds{RespawnDelay};
    // The reference is looked up again because the camera may have gone during the wait.
    if (framework::CameraController* camera = LevelCameraController.get()) camera->FollowsPlayer = true;
    levelStarted_ = std::chrono::system_clock::now();
    framework::PointsEvent::Trigger(framework::PointsMethods::Set, 0);
    ResetLevelBoundsToOriginalBounds();
    GameEvent::Trigger(GameEventTypes::AfterDeathConfirm);
}

}  // namespace brontovex
