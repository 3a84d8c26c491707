#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/scene/EnumNames.h"
#include "platform/framework/core/Singleton.h"
#include "platform/framework/level/Bounds.h"

namespace engine {
class BoxCollider2D;
}

namespace framework {

class CameraController;
class Character;
class CheckPoint;

enum class CheckpointsAxis { X = 0, Y = 1, Z = 2 };
enum class CheckpointDirections { Ascending = 0, Descending = 1 };

// The running level: its players, made from templates when the level is created and spawned
// before its first frame; its checkpoints and the respawnable objects assigned to them; its
// bounds; the deaths of its players and what follows them; and leaving it for another scene.
// One instance per level scene, reached through LevelManager::Instance().
//
// Derived level managers replace the virtual steps below; each says when it is called and what
// the default does.
class LevelManager : public Singleton<LevelManager> {
public:
    // Editor fields.
    // The player character templates; one player is made from each when the level is created.
    std::vector<engine::Ref<engine::GameObject>> PlayerPrefabs;
    // Whether the players made get the ids "Player1", "Player2", ... in template order.
    bool AutoAttributePlayerIDs = true;
    // Where the level starts (may be empty: at the first checkpoint, else where the template
    // places the player).
    engine::Ref<engine::GameObject> PointOfEntry;
    // The order of the checkpoints along the level, for the current checkpoint and for
    // assigning respawnable objects.
    CheckpointsAxis CheckpointAttributionAxis = CheckpointsAxis::X;
    CheckpointDirections CheckpointAttributionDirection = CheckpointDirections::Ascending;
    // Seconds between a player's death and what follows it.
    float RespawnDelay = 2.f;
    // The level's camera; empty: the first CameraController of the scene, if any.
    engine::Ref<CameraController> LevelCameraController;
    // The play area, which characters and the camera keep to.
    Bounds LevelBounds{{-100.f, -100.f, -100.f}, {100.f, 100.f, 100.f}};
    // An area collider that follows LevelBounds (may be empty).
    engine::Ref<engine::BoxCollider2D> BoundsCollider;
    // Seconds of the loading screen's fade-out when leaving the level.
    float OutroFadeDuration = 1.f;

    // State.
    std::vector<engine::Ref<Character>> Players;
    // The checkpoints of the level in their order along the axis.
    std::vector<engine::Ref<CheckPoint>> Checkpoints;
    engine::Ref<CheckPoint> CurrentCheckPoint;

    static void Reflect(auto& t) {
        t.Field("PlayerPrefabs", &LevelManager::PlayerPrefabs);
        t.Field("AutoAttributePlayerIDs", &LevelManager::AutoAttributePlayerIDs);
        t.Field("PointOfEntry", &LevelManager::PointOfEntry);
        t.Field("CheckpointAttributionAxis", &LevelManager::CheckpointAttributionAxis);
        t.Field("CheckpointAttributionDirection", &LevelManager::CheckpointAttributionDirection);
        t.Field("RespawnDelay", &LevelManager::RespawnDelay);
        t.Field("LevelCameraController", &LevelManager::LevelCameraController);
        t.Field("LevelBounds", &LevelManager::LevelBounds);
        t.Field("BoundsCollider", &LevelManager::BoundsCollider);
        t.Field("OutroFadeDuration", &LevelManager::OutroFadeDuration);
        t.Value("Players", &LevelManager::Players);
        t.Value("Checkpoints", &LevelManager::Checkpoints);
        t.Value("CurrentCheckPoint", &LevelManager::CurrentCheckPoint);
        t.Method("GotoLevel", &LevelManager::GotoLevel);
        t.Method("RespawnAtCurrentCheckpoint", &LevelManager::RespawnAtCurrentCheckpoint);
        t.Method("SetNewMinLevelBounds", &LevelManager::SetNewMinLevelBounds);
        t.Method("SetNewMaxLevelBounds", &LevelManager::SetNewMaxLevelBounds);
        t.Method("ResetLevelBoundsToOriginalBounds", &LevelManager::ResetLevelBoundsToOriginalBounds);
    }

    // When the level is created: registers the instance, remembers the bounds as the original
    // ones, then InstantiatePlayableCharacters.
    void Awake() override;
    // Before the first frame (so every component of the scene is awake): Initialization, then
    // SpawnSingleCharacter for one player or SpawnMultipleCharacters for more, then GameEvent
    // LevelStart.
    void Start() override;

    // Called by Awake. The default makes one active player from each of PlayerPrefabs (a
    // template without a Character is logged as an error and skipped) and fills Players.
    virtual void InstantiatePlayableCharacters();
    // Called by Start. The default finds the camera controller (when not set), the checkpoints,
    // the first checkpoint as the current one, runs CheckpointAssignment and starts the level's
    // clock.
    virtual void Initialization();
    // Called by Initialization. The default assigns each respawnable component of the scene
    // (inactive objects included) to the last checkpoint at or before it along the axis; one
    // before every checkpoint goes to the first.
    virtual void CheckpointAssignment();
    // Called by Start with exactly one player. The default is RegularSpawnSingleCharacter.
    virtual void SpawnSingleCharacter();
    // The base spawn of the first player: placed at the point of entry, else at the current
    // checkpoint, else left where it is; the camera follows it.
    virtual void RegularSpawnSingleCharacter();
    // Called by Start with two players or more. The default places each at the point of entry
    // or the current checkpoint, like the single spawn; the camera follows the first.
    virtual void SpawnMultipleCharacters();
    // Called by a checkpoint a player walks into. The default makes it current unless the
    // current one is further along the level.
    virtual void SetCurrentCheckpoint(CheckPoint* checkpoint);
    // Called whenever a player character is to be killed (its health's fatal hit). The default
    // kills the player's Health (none: nothing happens), raises GameEvent PlayerDeath and, with
    // at most one player, starts SoloModeRestart.
    virtual void KillPlayer(Character* player);
    // The routine started by KillPlayer. The default takes a life from the GameManager (when it
    // counts lives) and, with none left, raises GameEvent GameOver and loads its game-over scene;
    // then, with the camera not following for RespawnDelay seconds, respawns the players at the
    // current checkpoint, restarts the level's clock, sets the score to 0 and gives back the
    // original bounds. With no PlayerPrefabs it ends at once.
    virtual engine::Routine SoloModeRestart();
    // The respawn at the current checkpoint, for the retry screen's buttons: every player back
    // at the current checkpoint (else the point of entry, else where it is) and revived, the
    // checkpoint's respawnables told, then GameEvent Respawn for each player.
    virtual void RespawnAtCurrentCheckpoint();
    // Leaves the level for `levelName`: raises GameEvent LevelEnd and NamedGameEvent "Save", then
    // has the loading screen fade out over OutroFadeDuration and load it. A name not in the scene
    // list is refused with an error line before anything is raised; the level stays.
    virtual void GotoLevel(const std::string& levelName);
    // Replace one corner of LevelBounds (the other stays) and refresh the bounds area.
    virtual void SetNewMinLevelBounds(engine::Vector3 min);
    virtual void SetNewMaxLevelBounds(engine::Vector3 max);
    // Gives LevelBounds back the value it had when the level was created.
    virtual void ResetLevelBoundsToOriginalBounds();

    // When the level's clock was last started (UTC).
    std::chrono::system_clock::time_point LevelStartTime() const { return levelStarted_; }
    const Bounds& OriginalBounds() const { return originalBounds_; }

protected:
    // Players[0]: an out-of-range error when there is no player, a null-reference error when it
    // is gone.
    Character& FirstPlayer() const;
    // The position of a point along the checkpoint axis, larger further along the level.
    float AlongLevel(engine::Vector3 position) const;
    // Where a player spawns: the point of entry when `atEntry` and there is one, else the current
    // checkpoint, else nothing.
    engine::GameObject* SpawnPlace(bool atEntry) const;
    void FollowWithCamera(Character* player);
    // Refreshes the bounds area after LevelBounds changed.
    void UpdateBoundsCollider();

    std::chrono::system_clock::time_point levelStarted_;
    Bounds originalBounds_;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::CheckpointsAxis> {
    static constexpr std::pair<framework::CheckpointsAxis, std::string_view> entries[] = {
        {framework::CheckpointsAxis::X, "X"}, {framework::CheckpointsAxis::Y, "Y"}, {framework::CheckpointsAxis::Z, "Z"}};
};

template <>
struct engine::EnumNames<framework::CheckpointDirections> {
    static constexpr std::pair<framework::CheckpointDirections, std::string_view> entries[] = {
        {framework::CheckpointDirections::Ascending, "Ascending"}, {framework::CheckpointDirections::Descending, "Descending"}};
};
