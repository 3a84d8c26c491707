/*
 * Runs a level from the making of its players to the move to another scene. Awake makes the
 * players, and Start orders the checkpoints, hands out the respawnable objects and places the
 * players. After that, checkpoints report entries through SetCurrentCheckpoint, and KillPlayer
 * starts the routine that waits and respawns. CurrentCheckPoint ties these together, since both
 * spawning and respawning read it. Positions along the level are compared through AlongLevel, so
 * one ordering serves sorting, assignment and progress.
 */
#include "platform/framework/level/LevelManager.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Errors.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/framework/characters/Character.h"
#include "platform/framework/events/GameEvent.h"
#include "platform/framework/events/NamedGameEvent.h"
#include "platform/framework/events/PointsEvent.h"
#include "platform/framework/health/Health.h"
#include "platform/framework/level/CameraController.h"
#include "platform/framework/level/CheckPoint.h"
#include "platform/framework/level/LoadingSceneManager.h"
#include "platform/framework/level/Respawnable.h"
#include "platform/framework/managers/GameManager.h"

namespace framework {

void LevelManager::Awake() {
    Singleton<LevelManager>::Awake();
    originalBounds_ = LevelBounds;
    InstantiatePlayableCharacters();
}

void LevelManager::Start() {
    // Must come before the spawns: they read CurrentCheckPoint and LevelCameraController, which
    // are filled in here.
    Initialization();
    if (Players.size() == 1) SpawnSingleCharacter();
    else if (Players.size() > 1) SpawnMultipleCharacters();
    GameEvent::Trigger(GameEventTypes::LevelStart, Players.empty() ? nullptr : Players.front().get());
}

void LevelManager::InstantiatePlayableCharacters() {
    Players.clear();
    engine::Engine& engine = engine::Engine::Current();
    int id = 1;
    for (std::size_t i = 0; i < PlayerPrefabs.size(); ++i) {
        const engine::GameObject* prefab = PlayerPrefabs[i].get();
        if (!prefab || !prefab->GetComponent<Character>()) {
            engine::Log::Error(name() + ": PlayerPrefabs[" + std::to_string(i) +
                               "] is not a character template, no player is made from it");
            continue;
        }
        engine::GameObject& copy = engine.Instantiate(*prefab);
        // A template kept as an inactive scene object gives an inactive copy; a player is in play.
        if (!copy.activeSelf()) copy.SetActive(true);
        Character* player = copy.GetComponent<Character>();
        // The number grows only when a player is made, so ids have no gaps: with the second of
        // three templates skipped, the players are Player1 and Player2.
        if (AutoAttributePlayerIDs) player->PlayerID = "Player" + std::to_string(id++);
        Players.emplace_back(player);
    }
}

float LevelManager::AlongLevel(engine::Vector3 position) const {
    const float value = CheckpointAttributionAxis == CheckpointsAxis::X   ? position.x
                        : CheckpointAttributionAxis == CheckpointsAxis::Y ? position.y
                                                                          : position.z;
    // Negating lets callers use the same comparison for both directions. Descending, checkpoints
    // at x 10 and 4 become -10 and -4, so the one at 10 comes first.
    return CheckpointAttributionDirection == CheckpointDirections::Ascending ? value : -value;
}

void LevelManager::Initialization() {
    engine::Engine& engine = engine::Engine::Current();
    if (!LevelCameraController) LevelCameraController = engine.FindObjectOfType<CameraController>();

    std::vector<CheckPoint*> found = engine.FindObjectsOfType<CheckPoint>();
    // Stable, so checkpoints at the same place along the axis keep the order in which they were
    // found.
    std::stable_sort(found.begin(), found.end(), [&](const CheckPoint* a, const CheckPoint* b) {
        return AlongLevel(a->transform().position()) < AlongLevel(b->transform().position());
    });
    Checkpoints.assign(found.begin(), found.end());
    CurrentCheckPoint = found.empty() ? nullptr : found.front();
    CheckpointAssignment();
    levelStarted_ = std::chrono::system_clock::now();
}

void LevelManager::CheckpointAssignment() {
    if (Checkpoints.empty()) return;
    // Emptied first so that running the assignment again does not register an object twice.
    for (const engine::Ref<CheckPoint>& checkpoint : Checkpoints)
        if (CheckPoint* c = checkpoint.get()) c->ClearAssignedObjects();
    for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
        for (const auto& root : scene->roots())
            for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true)) {
                if (!dynamic_cast<Respawnable*>(component)) continue;
                const float at = AlongLevel(component->transform().position());
                CheckPoint* owner = nullptr;
                // Relies on Checkpoints being sorted, as the last match wins. With checkpoints at
                // 0, 10 and 20, an object at 14 takes 0, then 10, and stays there; one at -5 takes
                // 0 through the !owner test and nothing later replaces it.
                for (const engine::Ref<CheckPoint>& checkpoint : Checkpoints)
                    if (CheckPoint* c = checkpoint.get(); c && (!owner || AlongLevel(c->transform().position()) <= at)) owner = c;
                if (owner) owner->AssignObjectToCheckPoint(*component);
            }
}

// The point of entry wins when atEntry is set; otherwise the current checkpoint comes first and
// the point of entry is the fallback. A null result makes the spawn methods leave players where
// they are.
engine::GameObject* LevelManager::SpawnPlace(bool atEntry) const {
    if (atEntry && PointOfEntry) return PointOfEntry.get();
    if (CheckPoint* checkpoint = CurrentCheckPoint.get()) return &checkpoint->gameObject();
    return PointOfEntry.get();
}

void LevelManager::FollowWithCamera(Character* player) {
    if (CameraController* camera = LevelCameraController.get()) camera->SetTarget(player ? &player->gameObject() : nullptr);
}

void LevelManager::SpawnSingleCharacter() { RegularSpawnSingleCharacter(); }

Character& LevelManager::FirstPlayer() const {
    if (Players.empty()) throw engine::IndexOutOfRangeError(0, 0);
    return *Players.front();
}

void LevelManager::RegularSpawnSingleCharacter() {
    Character& player = FirstPlayer();
    if (engine::GameObject* place = SpawnPlace(true)) player.transform().set_position(place->transform().position());
    FollowWithCamera(&player);
}

void LevelManager::SpawnMultipleCharacters() {
    engine::GameObject* place = SpawnPlace(true);
    for (const engine::Ref<Character>& ref : Players)
        if (Character* player = ref.get(); player && place) player->transform().set_position(place->transform().position());
    FollowWithCamera(&FirstPlayer());
}

void LevelManager::SetCurrentCheckpoint(CheckPoint* checkpoint) {
    if (!checkpoint) return;
    // The comparison is strict, so a checkpoint level with the current one replaces it; only one
    // further back is refused.
    if (const CheckPoint* current = CurrentCheckPoint.get();
        current && AlongLevel(current->transform().position()) > AlongLevel(checkpoint->transform().position()))
        return;
    CurrentCheckPoint = checkpoint;
}

void LevelManager::KillPlayer(Character* player) {
    Health* health = engine::Deref(player).GetComponent<Health>();
    if (!health) return;
    health->Kill();
    GameEvent::Trigger(GameEventTypes::PlayerDeath, player);
    // With two players or more no restart begins here; the death is just announced by the event.
    if (Players.size() <= 1) StartCoroutine(SoloModeRestart());
}

engine::Routine LevelManager::SoloModeRestart() {
    if (PlayerPrefabs.empty()) co_return;
    // A level run on its own, without a game manager, counts no lives.
    if (GameManager* gameManager = GameManager::Instance(); gameManager && gameManager->MaximumLives > 0) {
        gameManager->LoseLife();
        if (gameManager->CurrentLives <= 0) {
            GameEvent::Trigger(GameEventTypes::GameOver, Players.empty() ? nullptr : Players.front().get());
            if (!gameManager->GameOverScene.empty()) LoadingSceneManager::LoadScene(gameManager->GameOverScene, OutroFadeDuration);
        }
    }
    // While this is off, the camera's LateUpdate ignores the target, though a shake still plays
    // out.
    if (CameraController* camera = LevelCameraController.get()) camera->FollowsPlayer = false;
    co_await engine::WaitForSeconds{RespawnDelay};
    // Looked up again instead of kept across the wait, because the camera may have gone or been
    // replaced in the meantime.
    if (CameraController* camera = LevelCameraController.get()) camera->FollowsPlayer = true;
    RespawnAtCurrentCheckpoint();
    levelStarted_ = std::chrono::system_clock::now();
    PointsEvent::Trigger(PointsMethods::Set, 0);
    // Undoes any change made to the bounds since the level was created, so the new attempt starts
    // with the full play area.
    ResetLevelBoundsToOriginalBounds();
}

void LevelManager::RespawnAtCurrentCheckpoint() {
    for (const engine::Ref<Character>& ref : Players) {
        Character* player = ref.get();
        if (!player) continue;
        // Called once per player, so with two players the checkpoint's respawnables are told
        // twice, with a different player each time.
        if (CheckPoint* checkpoint = CurrentCheckPoint.get()) checkpoint->SpawnPlayer(*player);
        else if (engine::GameObject* entry = PointOfEntry.get()) player->RespawnAt(entry->transform().position());
        else player->RespawnAt(player->transform().position());
    }
    FollowWithCamera(Players.empty() ? nullptr : Players.front().get());
    // A second pass, so that the players are back in place and the camera has its target before
    // the first Respawn event reaches a listener.
    for (const engine::Ref<Character>& ref : Players)
        if (Character* player = ref.get()) GameEvent::Trigger(GameEventTypes::Respawn, player);
}

void LevelManager::GotoLevel(const std::string& levelName) {
    if (!engine::Engine::Current().scenes().list().Contains(levelName)) {
        engine::Log::Error("Scene '" + levelName + "' couldn't be loaded because it is not in the scene list");
        return;
    }
    // Both events go out before the load is requested, so listeners hear of the end while this
    // level is still the one running.
    GameEvent::Trigger(GameEventTypes::LevelEnd, Players.empty() ? nullptr : Players.front().get());
    NamedGameEvent::Trigger("Save");
    LoadingSceneManager::LoadScene(levelName, OutroFadeDuration);
}

void LevelManager::SetNewMinLevelBounds(engine::Vector3 min) {
    LevelBounds.min = min;
    UpdateBoundsCollider();
}

void LevelManager::SetNewMaxLevelBounds(engine::Vector3 max) {
    LevelBounds.max = max;
    UpdateBoundsCollider();
}

void LevelManager::ResetLevelBoundsToOriginalBounds() {
    LevelBounds = originalBounds_;
    UpdateBoundsCollider();
}

void LevelManager::UpdateBoundsCollider() {
    engine::BoxCollider2D* area = BoundsCollider.get();
    if (!area) return;
    // The collider's offset is relative to its own position, so that is subtracted from the world
    // center. Bounds from x -100 to 300 have their center at 100; with the collider at x 40 the
    // offset is 60 and the width 400.
    const engine::Vector3 center = LevelBounds.center() - area->transform().position();
    const engine::Vector3 size = LevelBounds.size();
    area->offset = {center.x, center.y};
    area->size = {size.x, size.y};
    // Called after both offset and size are written, so it sees the finished box and not a mix of
    // old and new.
    area->OnValidate();
}

}  // namespace framework
